/*
 * Takes a purchase from its start through the store's answer to the grant. StartPurchase records
 * the running purchase, saves an offer's order in the ledger and calls the Purchaser, which
 * answers with PurchaseComplete or PurchaseFail. A completed purchase becomes a Delivery, which
 * waits in a queue until start-up is over. MakeReward then treats it as already granted, as the
 * running purchase or as a late one. Goods are granted through Settle, where the ledger's
 * transaction ids prevent a second grant, and the store is told once a save has succeeded.
 */
#include "economy/shop/ShopInfo.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "economy/hardoffers/HardOfferWindows.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/offers/BookOffersController.h"
#include "economy/shop/PurchaseGrant.h"
#include "menu/MenuUIController.h"
#include "platform/Platform.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"

namespace fablewick {

using enum PurchaseSourceEnum;

namespace {

/// What the store's sheet says an offer brings, where diamonds and VIP show their own listing.
ProductDefinition Offered(const PurchaseOrder& order, const LocalizController& texts) {
    // Each of the two handlers that start a purchase fills at most one kind of offer. An order
    // with neither gets an empty definition.
    if (order.HardPack) {
        const HardOffers_Offer& pack = order.HardPack->Pack;
        return {.title = pack.TicketsCount > 0
                             ? Localiz::G("StoreListingPack", {pack.DiamondsCount, pack.TicketsCount})
                             : Localiz::G("StoreListingDiamonds", {pack.DiamondsCount}),
                .picture = HardPackDiamondsPicture(pack, order.HardPack->Number)};
    }
    if (order.BookOffer)
        return {.title =
                    Localiz::G("StoreListingBookOffer", {texts.GetBookName(order.BookOffer->Offer.BookID)}),
                .picture = "icons/book"};
    return {};
}

} // namespace

PurchasesData& ShopInfo::Ledger() const {
    return GC.DataC->Data.Purchases;
}

void ShopInfo::ActivatePurchaseHandler(EShopSection section, int id, PurchaseSourceEnum source) {
    OwnDebug::LogFormat("ActivatePurchaseHandler {0} {1}", NameOf(section), id);
    PurchaseOrder order;
    if (source == BookOfferWindow)
        order.BookOffer = GC.BOffersC->OrderForActiveBook();
    StartPurchase(purchaser_.GetItemData(section, id), source, std::move(order));
}

void ShopInfo::ActivateHardOfferPurchaseHandler(const QString& storeId, Callback<bool> handler,
                                                const HardPackOrder& pack) {
    // The handler is stored before the start, because StartPurchase can fail at once, and
    // PurchaseFail then runs it with false.
    HardOfferCallbackHandler = std::move(handler);
    StartPurchase(purchaser_.GetItemDataByID(storeId), HardOfferWindow, {.HardPack = pack});
}

void ShopInfo::StartPurchase(const InAppData* row, PurchaseSourceEnum source, PurchaseOrder order) {
    GC.MenuUI->VisibleLightLoading(true);
    // The whole state is set before the checks below, since PurchaseFail reads the source and the
    // order's id to clean up.
    PurchaseWasStarted = true;
    PurchaseSource = source;
    CurrentInApp = row;
    order_ = std::move(order);
    order_.ID = QString::number(GC.platform.clock.UtcNow().Ticks);

    const bool sellsOffer = order_.BookOffer || order_.HardPack;
    // A row of the Offers section is only a price tier. Without an order nothing would say what to
    // grant, so it is refused before the store is asked.
    if (!row || (row->GameType == EShopSection::Offers && !sellsOffer)) {
        OwnDebug::LogError("The purchase names nothing that could be granted");
        return PurchaseFail();
    }
    if (sellsOffer) {
        // No money is taken for an order that a restart would lose.
        Ledger().Remember(order_);
        if (!GC.DataC->Save())
            return PurchaseFail();
    }
    // The order's id goes to the store with the purchase, and MakeReward compares the one that
    // comes back with the delivery.
    purchaser_.BuyProductID(row->MarketID, order_.ID, Offered(order_, *GC.LocalizC));
}

void ShopInfo::EndPurchase() {
    // The order, the source and the handler are left in place, because the callers still read them
    // after this.
    PurchaseWasStarted = false;
    CurrentInApp = nullptr;
    GC.MenuUI->VisibleLightLoading(false);
}

bool ShopInfo::IsWaitingFor(const QString& productId) const {
    return PurchaseWasStarted && CurrentInApp && (productId.isEmpty() || productId == CurrentInApp->MarketID);
}

void ShopInfo::PurchaseFail(bool mayHavePaid) {
    EndPurchase();
    // An order that may have been paid for stays in the ledger, where RewardLateDelivery looks it
    // up by its id.
    if (!mayHavePaid)
        Ledger().Forget(order_.ID);
    if (PurchaseSource == HardOfferWindow)
        RunOnce(HardOfferCallbackHandler, false);
    if (PurchaseSource == PremiumChoiceOrEndChapterWindow && GC.BookC->GetBookUIC())
        GC.BookC->GetBookUIC()->FailedPurchaseHandler();
    else
        GC.MenuUI->OpenInformationWindow(Localiz::G("PuchaseFailText"));
}

void ShopInfo::PurchaseComplete(const QString& productId, const QString& transactionId,
                                const QString& orderId) {
    // An empty product id stands for the running purchase, whose row is null when none is running.
    const InAppData* row = productId.isEmpty() ? CurrentInApp : purchaser_.GetItemDataByID(productId);
    if (!row)
        return GC.MenuUI->OpenInformationWindow("IN APP TOTAL ERROR! CONTACT DEVELOPER!");

    const Delivery delivery{row, purchaser_.GetRevenueDataByID(row->MarketID, transactionId), transactionId,
                            orderId};
    if (ReadyToRecoveringPurchases) {
        OwnDebug::Log("PurchaseComplete");
        return MakeReward(delivery);
    }
    RecoveringPurchasesQueue.push_back(delivery);
    OwnDebug::Log("recovering purchases queue updated");
}

void ShopInfo::SetReadyStateToRecoveringPurchases() {
    ReadyToRecoveringPurchases = true;
    // The connection is made before the queue is emptied, so that saves caused by those grants
    // already finish their transactions. The list is swapped out before the loop, so each id is
    // taken once, and one added meanwhile waits for the next save.
    connect(GC.DataC, &SaveLoadSystem::saved, this, [this] {
        for (const QString& transactionId : std::exchange(unsaved_, {}))
            purchaser_.FinishTransaction(transactionId);
    });
    for (const Delivery& delivery : std::exchange(RecoveringPurchasesQueue, {}))
        MakeReward(delivery);
}

void ShopInfo::MakeReward(const Delivery& delivery) {
    // A transaction delivered again gets no goods and only has to be finished. The order id
    // separates two purchases of the same product: if order A was interrupted and B is running, a
    // delivery for A takes the late path and B goes on waiting. A delivery without an order id
    // counts for the running purchase.
    if (Ledger().WasGranted(delivery.transactionId))
        Settle(delivery, {});
    else if (IsWaitingFor(delivery.row->MarketID) &&
             (delivery.orderId.isEmpty() || delivery.orderId == order_.ID))
        RewardRunningPurchase(delivery);
    else
        RewardLateDelivery(delivery);
}

void ShopInfo::Settle(const Delivery& delivery, const Action& grant) {
    GC.DataC->SaveTogether([&] {
        // The check is repeated here because the grant for a late book offer comes through a
        // callback, and the transaction may have been settled in the meantime.
        if (!Ledger().WasGranted(delivery.transactionId)) {
            Ledger().MarkGranted(delivery.transactionId);
            Ledger().Forget(delivery.orderId);
            Run(grant);
        }
        // This stands outside the check, since an already granted transaction must also be
        // finished with the store.
        unsaved_ += delivery.transactionId;
    });
}

void ShopInfo::RewardRunningPurchase(const Delivery& delivery) {
    EndPurchase();
    Settle(delivery, [&] {
        // Settle forgets the delivery's order id, which may be empty, so the running order is
        // removed by its own id.
        Ledger().Forget(order_.ID);
        if (order_.BookOffer)
            GC.BOffersC->SuccessPurchaseHandler(*order_.BookOffer);
        else if (order_.HardPack)
            PurchaseGrant(GC).HardPack([this] { RunOnce(HardOfferCallbackHandler, true); });
        else
            PurchaseGrant(GC).Product(*delivery.row, PurchaseSource);
    });
    ReportRevenue(delivery);
    OwnDebug::Log("complete purchase end");
}

void ShopInfo::RewardLateDelivery(const Delivery& delivery) {
    // This is a copy, because Settle removes the order from the ledger before it runs the grant.
    const PurchaseOrder order = Ledger().Order(delivery.orderId);
    // A price tier without a hard pack is left to the book offers, even when the order is unknown.
    // The callback captures the delivery by value, as it may run after the caller's reference has
    // ended.
    if (delivery.row->GameType == EShopSection::Offers && !order.HardPack) {
        return GC.BOffersC->PlanPurchaseOfferRecovering(
            order.BookOffer, Bind(this, [this, delivery](const Action& grant) { Settle(delivery, grant); }));
    }
    Settle(delivery, [&] {
        // The stored handler belongs to a running purchase, so a late pack is granted by the
        // module directly from the saved order.
        if (order.HardPack)
            PurchaseGrant(GC).HardPack([&] { GC.HO_ModuleC->GrantPack(*order.HardPack); });
        else
            PurchaseGrant(GC).Product(*delivery.row, ShopOrVIP);
        GC.MenuUI->OpenInformationWindow(Localiz::G("PurchaseWasReceoveredSuccessfully"));
    });
}

void ShopInfo::ReportRevenue(const Delivery& delivery) {
    // A VIP purchase is not sent as revenue. It is reported as attribution on iOS, and not at all
    // from here on other platforms.
    if (delivery.row->GameType != EShopSection::VIP)
        GC.AnalyticsC->SendIAPData(delivery.revenue);
    else if (GC.platform.device.Platform() == PlatformKind::iOS)
        GC.AnalyticsC->SendAttributionVIPSubscriptionInfo();
}

bool ShopInfo::GetVIPSubscriptionState() const {
    return !GameController::IsItSeparateVersion() && GC.DataC->Data.VIPSubscriptionState;
}

bool ShopInfo::HasPlayerEverHadSubscription() const {
    return GC.DataC->Data.Stats.PlayerHasHadVIPEver;
}

void ShopInfo::UpdateSubscriptionState(bool state) {
    if (GameController::IsItSeparateVersion())
        return;
    GC.DataC->Data.VIPSubscriptionState = state;
    // Once true, this stays true: a subscription that ends clears the state above but not this
    // mark.
    GC.DataC->Data.Stats.PlayerHasHadVIPEver |= state;
    GC.DataC->Save();
    GC.MenuUI->UpdateSubscriptionState(state);
}

} // namespace fablewick
