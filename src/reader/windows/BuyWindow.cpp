/*
 * Offers one pack of keys or diamonds and, once it is bought, goes back to what the player lacked
 * it for. ShowBuyPremiumWindow picks the pack and remembers its game id, its kind and its purpose.
 * AcceptBuyPremiumWindow only starts the purchase from these fields, and SuccessPurchaseHandler
 * credits it and repeats the choice or outfit. The remembered purpose therefore has to outlive the
 * hiding of the window. A second, small window carries the failure message and has its own close
 * button.
 */
#include "reader/windows/BuyWindow.h"

#include "core/GameController.h"
#include "core/analytics/AB_Controller.h"
#include "core/texts/Localiz.h"
#include "economy/shop/ShopInfo.h"
#include "platform/Platform.h"
#include "reader/UIBookInfo.h"
#include "reader/model/LineText.h"
#include "story/BookController.h"

namespace fablewick {
namespace {

/// The distance between the lines of ordinary text, in font sizes.
constexpr qreal NormalLineSpacing = 1.3;

} // namespace

BuyWindow::BuyWindow(ReaderContext& context, UIBookInfo& screen) : context_(context), screen_(screen) {
    parts_.Image(BuyResWindowTF, "DarkBackground").SetColor(QColor::fromRgbF(0, 0, 0, 0.7f));
    parts_.Optional(BuyResWindowTF, "DiamondIcon").SetActive(false);
    explanation_.SetRich(true);
    count_.SetAnchoredPosition({116, -81});
    packIcon_.SetSize({200, 200});
    parts_.Text(SmallWindowTF, "SmallButtonLeft/Button/Text").SetText(Localiz::G("InformationWindowClose"));

    constexpr auto feel = ReaderContext::Feel::ScalesAndClicks;
    context.AssignHandler(feel, parts_.Need(BuyResWindowTF, "SmallButtonLeft/Button"),
                          [this] { HideBuyPremiumWindow(true); });
    context.AssignHandler(feel, parts_.Need(BuyResWindowTF, "SmallButtonRight/Button"),
                          [this] { AcceptBuyPremiumWindow(); });
    context.AssignHandler(feel, parts_.Need(SmallWindowTF, "SmallButtonLeft/Button"),
                          [this] { CloseinformationWindow(); });
}

void BuyWindow::ShowBuyPremiumWindow(bool diamond, int id, int needValue) {
    // Without a pack nothing is remembered or locked, and the player gets just the failure
    // message.
    const InAppData* pack = PackFor(diamond, needValue);
    if (!pack) {
        FailedPurchaseHandler();
        return;
    }
    context_.LockEscapeHandlerState = true;
    BuyPremiumWindowChoiceID = id;
    BuyPremiumDiamondMode = diamond;
    BuyPremiumItemGameID = pack->GameID;

    BuyResWindowTF.SetActive(true);
    if (id == ForChapterEnd)
        ExplainKeys();
    else
        Explain(Localiz::G("DontEnoughResourcesToCompleteChoice"), 32, 1, "InBookBuyResWindowCloseButton",
                -35.4);
    priceText_.SetText(Localiz::Price(GC.Shop->GetPurchaserComp()->GetPriceByID(pack->MarketID)));
    count_.SetText(QString::number(pack->NewCount));
    packIcon_.SetSource(
        Format("UI/NotEnoughResourcesIcons/{0}_{1}", diamond ? "diamonds" : "tickets", pack->GameID));
}

// Keys have a single offer, whatever needValue is. For diamonds the first of packs 0 and 1 that
// covers the shortfall wins, which is the smaller one only while sizes rise with the id: 50 needed
// and 20 owned leave 30, so a pack of 20 is passed over and one of 60 taken. Pack 2 is the
// fallback, with no check of its size, and the result may be null.
const InAppData* BuyWindow::PackFor(bool diamond, int needValue) const {
    const Purchaser& shop = *GC.Shop->GetPurchaserComp();
    if (!diamond)
        return shop.GetItemData(EShopSection::Keys, 0);
    const int missing = needValue - DC.GetPremCurrencyValue(true);
    for (const int id : {0, 1}) {
        if (const InAppData* pack = shop.GetItemData(EShopSection::Diamonds, id);
            pack && pack->NewCount >= missing)
            return pack;
    }
    return shop.GetItemData(EShopSection::Diamonds, 2);
}

void BuyWindow::ExplainKeys() {
    const bool compact = !context_.StandartizedUI && IsHarrowin(context_.BookID);
    const int fontSize = context_.StandartizedUI ? 25 : compact ? 24 : 28;
    // The text goes on in this smaller size after its first sentence.
    const int detailSize = context_.StandartizedUI || compact ? 20 : 22;
    QString text = (compact ? "" : "\n") + Localiz::G("DontEnoughTicketsText", {detailSize});
    if (GC.platform.device.Platform() == PlatformKind::Android &&
        GC.ABC->GetABAndroidRecoveringKeysDuration() ==
            AB_AndroidRecoveringKeysDurationValues::D3HoursWithReducingButton)
        text += Localiz::G("DontEnoughTicketsExplanation");
    Explain(text + Localiz::G("DontEnoughTicketsExplanation2"), fontSize, 0.85, "DontEnoughTicketsWaitButton",
            -60.4);
}

// The same labels serve both kinds of explanation, so size, spacing and icon position are set anew
// each time. The spacing is a factor on NormalLineSpacing: 0.85 gives 1.105 font sizes.
void BuyWindow::Explain(const QString& text, int fontSize, qreal lineSpacing, const QString& cancelKey,
                        qreal iconY) {
    explanation_.SetText(text);
    explanation_.SetFontSize(fontSize);
    explanation_.setProperty("lineSpacing", lineSpacing * NormalLineSpacing);
    cancelText_.SetText(Localiz::G(cancelKey));
    packIcon_.SetAnchoredPosition({-16, iconY});
}

// The window stays open while the purchase runs; SuccessPurchaseHandler hides it.
void BuyWindow::AcceptBuyPremiumWindow() {
    GC.Shop->ActivatePurchaseHandler(BuyPremiumDiamondMode ? EShopSection::Diamonds : EShopSection::Keys,
                                     BuyPremiumItemGameID,
                                     PurchaseSourceEnum::PremiumChoiceOrEndChapterWindow);
}

// A cancel also takes the player back from the offer: an active wardrobe is shown again, and at a
// chapter's end the end window is closed with the book. After a purchase cancel is false, so
// neither happens here.
void BuyWindow::HideBuyPremiumWindow(bool cancel) {
    context_.LockEscapeHandlerState = false;
    BuyResWindowTF.SetActive(false);
    if (!cancel)
        return;
    if (DC.IsWardrobeActive())
        screen_.WardrobeSetVisibility(true);
    else if (BuyPremiumWindowChoiceID == ForChapterEnd && !GameController::IsItSeparateVersion())
        screen_.HideEndChapterWindow();
}

void BuyWindow::SuccessPurchaseHandler(bool diamonds, int count) {
    // Credited before the retry below, which needs the new balance. Diamonds are the first
    // argument, keys the second.
    screen_.ChangeCurrencies(diamonds ? count : 0, diamonds ? 0 : count);
    // A purchase that outlasted its window is credited, and no more.
    if (!BuyResWindowTF.IsShown())
        return;
    HideBuyPremiumWindow(false);
    // At a chapter's end nothing is repeated: the end window waits for another tap on its continue
    // button.
    if (BuyPremiumWindowChoiceID == ForChapterEnd)
        return;
    if (DC.IsWardrobeActive())
        DC.WardrobeAcceptHandler(BuyPremiumWindowChoiceID);
    else
        DC.ChooseChoiceEntryHandler(BuyPremiumWindowChoiceID, true);
}

void BuyWindow::FailedPurchaseHandler() {
    ShowInformationWindow(Localiz::G("PuchaseFailText"));
}

void BuyWindow::ShowInformationWindow(const QString& text) {
    SmallWindowTF.SetActive(true);
    information_.SetText(text);
}

} // namespace fablewick
