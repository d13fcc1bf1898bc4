#pragma once

#include "economy/model/ShopTypes.h"

#include <optional>

namespace fablewick {

class ShopInfo;

/// The product catalogue, and the one who speaks to the store.
class Purchaser final : public Store::Listener {
public:
    Purchaser(ShopInfo& shop, Store& store) : shop_(shop), store_(store) {}

    /// Builds the catalogue and sets the store up, once in a run.
    void StartInit();
    bool HasCatalogue() const { return !Purchases.empty(); }
    bool IsInitialized() const { return products_.has_value(); }

    const InAppData* GetItemData(EShopSection section, int id) const;
    const InAppData* GetItemDataByID(const QString& storeId) const;
    /// The store's own price text; empty when it is not ready or does not know the product.
    QString GetPriceByID(const QString& storeId) const;
    /// The same for a row of the catalogue.
    QString GetPrice(EShopSection section, int id) const;
    RevenueData GetRevenueDataByID(const QString& storeId, const QString& transactionId) const;

    void BuyProductID(const QString& storeId, const QString& orderId, const ProductDefinition& offered = {});
    void FinishTransaction(const QString& transactionId) { store_.FinishTransaction(transactionId); }

    /// The product of the last purchase that the store reported.
    StoreProduct LastBuyedProduct;

private:
    void InitializePurchasing();
    const StoreProduct* Product(const QString& storeId) const;

    void OnInitialized(std::vector<StoreProduct> products) override;
    void OnInitializeFailed(const QString& reason) override;
    void ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const QString& productId, PurchaseFailureReason reason) override;

    ShopInfo& shop_;
    Store& store_;
    std::vector<InAppData> Purchases;
    std::optional<std::vector<StoreProduct>> products_;
};

} // namespace fablewick
