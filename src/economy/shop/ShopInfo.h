#pragma once

#include "economy/shop/Purchaser.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;
struct HardPackOrder;
struct PurchaseOrder;
struct PurchasesData;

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
    void ActivateHardOfferPurchaseHandler(const QString& storeId, Callback<bool> handler, const HardPackOrder& pack);

    // The store's answers.

    void PurchaseComplete(const QString& productId, const QString& transactionId);
    void PurchaseFail();
    /// A purchase of this run waits for an answer about that product. An empty id stands for any.
    bool IsWaitingFor(const QString& productId) const;

    bool GetVIPSubscriptionState() const;
    bool HasPlayerEverHadSubscription() const;
    void UpdateSubscriptionState(bool state);

    // Each exists while its screen is open.
    std::optional<WhatUserDidInTheShop> UserBehaviourInShop;
    std::optional<WhatUserDidInTheVipPanel> UserBehaviourInVIP;

private:
    GameController& GC;
    Purchaser purchaser_;
};

} // namespace fablewick
