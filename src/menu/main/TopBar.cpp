#include "menu/main/TopBar.h"

#include "core/GameController.h"
#include "core/sound/SoundC.h"
#include "core/state/SaveLoadSystem.h"
#include "economy/shop/ShopInfo.h"

namespace fablewick {

void TopBar::Show() {
    SetOverlay(true, true);
    TopBlockGO.Part<Picture>("Root").SetSource("menu/top_bar");
}

void TopBar::SetOverlay(bool visible, bool withButtons) {
    TopBlockGO.Part<Picture>("Root").SetSource("menu/top_bar_clear");
    TopBlockGO.Root().SetActive(visible);
    for (const char* name : {"AccountTypeButton", "SettingsIcon"})
        TopBlockGO.Part(name).SetActive(withButtons);
}

void TopBar::MakeRoomForNotch(qreal offset) {
    TopBlockGO.Part<Picture>("IphoneXWrapper").SetDrawn(true);
    TopBlockGO.Part("Root").SetAnchoredPosition({0, -offset});
}

void TopBar::UpdateCurrencies() {
    if (CA_Active)
        return;
    for (const int currency : {0, 1})
        ShowValue(currency, Balance(currency));
}

void TopBar::UpdateAccountType() {
    const QString type = GC.Shop->GetVIPSubscriptionState() ? "premium" : "free";
    TopBlockGO.Part<Picture>("AccountTypeButton").SetSource("UI/AccountTypes/" + type);
}

void TopBar::ShowPluses(bool visible) {
    for (const char* name : {"PlusIcon", "PlusIcon 2", "ShopKeysWrapper", "ShopDiamondsWrapper"})
        TopBlockGO.Part(name).SetActive(visible);
}

void TopBar::StartCountUp(int currency, int step, int amount) {
    CA_Active = true;
    CA_CurrencyIndex = currency;
    CA_StepValue = step;
    CA_CurValue = Balance(currency) - amount;
    ShowValue(currency, CA_CurValue);
}

void TopBar::StepCountUp() {
    CA_CurValue += CA_StepValue;
    ShowValue(CA_CurrencyIndex, CA_CurValue);
    SoundC::Play(GameSoundE::M_CoinAddedToAccount);
}

void TopBar::StopCountUp() {
    CA_Active = false;
    UpdateCurrencies();
}

int TopBar::Balance(int currency) const {
    return currency == 0 ? GC.DataC->Keys : GC.DataC->Diamonds;
}

void TopBar::ShowValue(int currency, int value) {
    Plate(currency).Require<Label>("Value")->SetText(QString::number(value));
}

} // namespace fablewick
