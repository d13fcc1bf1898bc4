#pragma once

#include "economy/model/PurchasesData.h"
#include "economy/shop/Purchaser.h"
#include "platform/loop/Component.h"

#include <QStringList>

namespace fablewick {

class GameController;

/// Every purchase for money, from the tap to the goods; and the player's VIP state.
///
/// The goods and the transaction's id reach the disk in one save, and only then does the store hear that the
/// purchase is complete. Wherever the application is stopped, the goods are therefore granted exactly once.
class ShopInfo : public Component {
public:
    ShopInfo(GameController& gc, Store& store) : GC(gc), purchaser_(*this, store) {}

    void Init() { purchaser_.StartInit(); }
    /// Never null.
    Purchaser* GetPurchaserComp() { return &purchaser_; }
    /// Start-up is over: grants what the store delivered meanwhile, in order.
    void SetReadyStateToRecoveringPurchases();

    void ActivatePurchaseHandler(EShopSection section, int id, PurchaseSourceEnum source);
    /// The handler grants the pack when it gets true.
    void ActivateHardOfferPurchaseHandler(const QString& storeId, Callback<bool> handler,
                                          const HardPackOrder& pack);

    // The store's answers.

    void PurchaseComplete(const QString& productId, const QString& transactionId,
                          const QString& orderId = {});
    /// Where the store cannot tell whether the player was charged, the order is kept for a late delivery.
    void PurchaseFail(bool mayHavePaid = false);
    /// The running purchase waits for an answer about that product. An empty id stands for any.
    bool IsWaitingFor(const QString& productId) const;

    bool GetVIPSubscriptionState() const;
    bool HasPlayerEverHadSubscription() const;
    void UpdateSubscriptionState(bool state);

    // Each exists while its screen is open.
    std::optional<WhatUserDidInTheShop> UserBehaviourInShop;
    std::optional<WhatUserDidInTheVipPanel> UserBehaviourInVIP;

private:
    /// A product that was paid for.
    struct Delivery {
        const InAppData* row;
        RevenueData revenue;
        QString transactionId;
        QString orderId;
    };

    void StartPurchase(const InAppData* row, PurchaseSourceEnum source, PurchaseOrder order);
    void EndPurchase();
    void MakeReward(const Delivery& delivery);
    void RewardRunningPurchase(const Delivery& delivery);
    void RewardLateDelivery(const Delivery& delivery);
    /// Runs the grant unless it has run before, and finishes the transaction once that is on the disk.
    void Settle(const Delivery& delivery, const Action& grant);
    void ReportRevenue(const Delivery& delivery);
    PurchasesData& Ledger() const;

    GameController& GC;
    Purchaser purchaser_;
    bool ReadyToRecoveringPurchases = false;
    std::vector<Delivery> RecoveringPurchasesQueue;
    /// Granted transactions that wait for a save to succeed.
    QStringList unsaved_;

    // The running purchase.
    bool PurchaseWasStarted = false;
    PurchaseSourceEnum PurchaseSource = PurchaseSourceEnum::ShopOrVIP;
    const InAppData* CurrentInApp = nullptr;
    PurchaseOrder order_;
    Callback<bool> HardOfferCallbackHandler;
};

} // namespace fablewick
