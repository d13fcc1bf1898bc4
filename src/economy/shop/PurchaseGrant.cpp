/*
 * Turns a paid product into currency or VIP and then refreshes what is on screen. Product picks
 * the path: VIP has its own, a purchase made inside an open book goes to that book's screen, and
 * the rest goes through Currency. Both Currency and HardPack add the currencies before
 * RefreshOpenBook, because the reloaded choice and the saved snapshot must show the new balance.
 */
#include "economy/shop/PurchaseGrant.h"

#include "core/GameController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/ads/SponsorScreenUIC.h"
#include "economy/keys/KeysController.h"
#include "economy/shop/ShopInfo.h"
#include "economy/shop/ShopUIController.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/MenuUIController.h"
#include "reader/UIBookInfo.h"
#include "social/Social_Module.h"
#include "story/BookController.h"

namespace fablewick {

void PurchaseGrant::Product(const InAppData& row, PurchaseSourceEnum source) {
    if (row.GameType == EShopSection::VIP)
        return VIP();
    // The book's screen takes over the whole grant, hence the return. If the book has been closed
    // meanwhile, the purchase falls through to Currency and is still granted.
    if (source == PurchaseSourceEnum::PremiumChoiceOrEndChapterWindow && GC.BookC->GetBookUIC())
        return GC.BookC->GetBookUIC()->SuccessPurchaseHandler(row.GameType == EShopSection::Diamonds,
                                                              row.NewCount);

    // Closed first, so that the message keeps the back key locked.
    if (source == PurchaseSourceEnum::ReduceTicketsWaitingWindow) {
        GC.KeysC->SetReduceWaitingSuccessPurchaseState();
        GC.KeysC->CloseReduceWaitingLimitWindow();
    }
    Currency(row);
}

void PurchaseGrant::HardPack(const Action& addCurrencies) {
    addCurrencies();
    GC.MenuUI->OpenInformationWindow(Localiz::G("SuccessfulPurchaseText"));
    RefreshOpenBook();
}

void PurchaseGrant::Currency(const InAppData& row) {
    const bool diamonds = row.GameType == EShopSection::Diamonds;
    // Diamonds go first and keys second: 50 diamonds pass 50 and 0, 3 keys pass 0 and 3. VIP rows
    // never get here, as Product has already branched off.
    GC.DataC->ChangeCurrencies(diamonds ? row.NewCount : 0, diamonds ? 0 : row.NewCount, true);
    RefreshOpenBook();
    // Only the first item bought during a shop visit is recorded.
    if (auto& visit = GC.Shop->UserBehaviourInShop; visit && visit->PlayerBuyedItem.isEmpty())
        visit->PlayerBuyedItem = row.ItemName();
    GC.MenuUI->OpenInformationWindow(Localiz::G("SuccessfulPurchaseText"));
}

void PurchaseGrant::VIP() {
    MenuUIController& menu = *GC.MenuUI;
    // The subscription is switched on before the shop reloads, and whether or not the VIP window
    // is still open.
    GC.Shop->UpdateSubscriptionState(true);
    menu.ShopUI->Reload();

    // A late delivery finds the window closed, and its referer long out of date.
    if (VIPSubscriptionUIC& window = *menu.VIPUI; window.isOpened()) {
        // Reading the flag also clears it, so a later VIP purchase does not close the sponsor
        // screen again.
        if (std::exchange(window.FromSponsorScreen, false))
            menu.SponsorUI->Close(true);
        // The book may be gone by now, so its screen is checked before the end of the chapter is
        // shown again.
        if (window.Referer == EVIPWindowReferer::EndChapterWindow && GC.BookC->GetBookUIC())
            GC.BookC->GetBookUIC()->ShowEndChapterWindow(false, true);
        if (auto& visit = GC.Shop->UserBehaviourInVIP)
            visit->PlayerAcceptedOffer = true;
        window.Close();
    }
    GC.Social_ModuleC->UpdateProfile();
    if (menu.ShopUI->isOpened())
        menu.ShopUI->Close();
    GC.KeysC->CheckKeysCount(GC.DataC->Keys, 0, true);
    menu.OpenInformationWindow(Localiz::G("SuccessfulSubscriptionText"));
}

void PurchaseGrant::RefreshOpenBook() {
    GC.BookC->ReloadChoiceIfItsActive();
    GC.BookC->ResaveSnapshotAfterPurchase();
}

} // namespace fablewick
