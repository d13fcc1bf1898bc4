/*
 * Taps through the shop, the payment sheet, adverts and messages, waiting for each window where
 * the next step depends on it.
 */
#include "tests/support/journey/Journey.h"

namespace fablewick {

void Journey::OpenShop(bool diamonds) {
    Tap(diamonds ? "ShopDiamondsWrapper" : "ShopKeysWrapper");
    WaitFor("ShopScreen");
}

void Journey::Pay(const QString& button) {
    Tap("PurchaseSheet/" + button);
}

void Journey::WatchAdvert() {
    // Without this wait, WaitUntilGone could succeed before the advert had even appeared.
    WaitFor("Advert");
    WaitUntilGone("Advert");
}

void Journey::DismissMessage(const QString& text) {
    WaitUntil("the message is: " + text,
              [&] { return IsShown("InformationWindow") && Text("InformationWindow/Text") == text; });
    EXPECT_FALSE(IsShown("LightLoadingScreen")) << text;
    Tap("InformationWindow/CloseButtonBig");
}

} // namespace fablewick
