#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"
#include "platform/services/Store.h"

#include <map>

namespace fablewick {

struct Platform;

/// The desktop's store: a purchase sheet that takes no money. As a real store does, it keeps every paid
/// transaction until it is finished, and delivers it again at each start.
class StoreStandIn : public Component, public Store {
    Q_OBJECT

public:
    explicit StoreStandIn(Platform& platform) : platform_(platform) {}

    void Initialize(std::vector<ProductDefinition> products, Listener& listener) override;
    void InitiatePurchase(const QString& productId, const QString& orderId,
                          const ProductDefinition& offered) override;
    void FinishTransaction(const QString& transactionId) override;

    /// The purchases that were paid for and not yet finished.
    std::vector<StoreProduct> Unfinished() const;

    Q_INVOKABLE void Buy();
    /// Charges now and delivers at the next start, as when the connection breaks after paying.
    Q_INVOKABLE void BuyAndDeliverLate();
    Q_INVOKABLE void Cancel() { Refuse(PurchaseFailureReason::UserCancelled); }
    Q_INVOKABLE void Fail() { Refuse(PurchaseFailureReason::PaymentDeclined); }

private:
    void Refuse(PurchaseFailureReason reason);
    StoreProduct Product(const QString& id) const;
    /// Nothing when the payment could not be put on record.
    std::optional<StoreProduct> Charge();
    bool Keep(const std::vector<StoreProduct>& unfinished) const;

    Platform& platform_;
    Listener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
    std::map<QString, ProductDefinition> listings_;
    StoreProduct onSheet_;
    View sheet_{"PurchaseSheet", Layer::Phone, this};
};

} // namespace fablewick
