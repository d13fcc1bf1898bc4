#pragma once

#include "economy/model/ShopTypes.h"
#include "platform/base/Callback.h"

namespace fablewick {

class GameController;

/// Hands over what was paid for, and brings the screens up to date. ShopInfo decides whether and when.
class PurchaseGrant {
public:
    explicit PurchaseGrant(GameController& gc) : GC(gc) {}

    /// Diamonds, keys or VIP.
    void Product(const InAppData& row, PurchaseSourceEnum source);
    /// The hard offers add a pack's currencies themselves.
    void HardPack(const Action& addCurrencies);

private:
    void Currency(const InAppData& row);
    void VIP();
    void RefreshOpenBook();

    GameController& GC;
};

} // namespace fablewick
