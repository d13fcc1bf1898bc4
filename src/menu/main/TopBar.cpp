/*
 * Shows the key and diamond balances, the account button and the bar's two looks. The balances
 * come from the saved data through Balance and reach the plates through ShowValue. During a
 * count-up the bar shows a running value of its own: StartCountUp sets it back, StepCountUp raises
 * it and StopCountUp returns to the saved balances. Ordinary currency updates are ignored in
 * between.
 */
#include "menu/main/TopBar.h"

#include "core/GameController.h"
#include "core/sound/SoundC.h"
#include "core/state/SaveLoadSystem.h"
#include "core/util/ImageDownloader.h"
#include "economy/shop/ShopInfo.h"
#include "social/Social_Module.h"
#include "social/model/Social_Data.h"

namespace fablewick {

void TopBar::Show() {
    SetOverlay(true, true);
    // Has to follow SetOverlay, which puts the clear picture on the same node.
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
    // An update during a count-up would overwrite the running number. StopCountUp clears the flag
    // before it asks for an update, or that one would be dropped here too.
    if (CA_Active)
        return;
    for (const int currency : {0, 1})
        ShowValue(currency, Balance(currency));
}

void TopBar::UpdateAccountType() {
    const bool vip = GC.Shop->GetVIPSubscriptionState();
    TopBlockGO.Part<Picture>("AccountTypeButton")
        .SetSource(QString("UI/AccountTypes/") + (vip ? "premium" : "free"));
    // A signed-in player sees their own face in place of the silhouette; VIP keeps its crown.
    const Social_Data* social = GC.Social_ModuleC ? GC.Social_ModuleC->Data() : nullptr;
    // The order guards the pointer: social is null without a social module, and is tested before
    // its data is read.
    const bool photo = !vip && social && social->userData.authorized && !social->userData.photo.isEmpty();
    auto& portrait = TopBlockGO.Part<Picture>("AccountTypeButton/Photo");
    portrait.SetActive(photo);
    if (photo)
        ImageDownloader::Instanse->Load(portrait, social->userData.photo);
}

void TopBar::ShowPluses(bool visible) {
    for (const char* name : {"PlusIcon", "PlusIcon 2", "ShopKeysWrapper", "ShopDiamondsWrapper"})
        TopBlockGO.Part(name).SetActive(visible);
}

void TopBar::StartCountUp(int currency, int step, int amount) {
    CA_Active = true;
    CA_CurrencyIndex = currency;
    CA_StepValue = step;
    // The amount must already be in the balance: with 250 diamonds, 50 of them new, and a step of
    // 10, the plate starts at 200 and reaches 250 after five steps.
    CA_CurValue = Balance(currency) - amount;
    ShowValue(currency, CA_CurValue);
}

void TopBar::StepCountUp() {
    // Nothing here stops at the balance, so the caller decides when the count ends.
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
