#pragma once

#include <QString>

#include <vector>

namespace fablewick {

enum class ProductType { Consumable, Subscription };

/// A product that the application asks the store for.
struct ProductDefinition {
    QString id;
    ProductType type = ProductType::Consumable;
    /// What a store without a price list of its own charges, in US dollars.
    double listPrice = 0;
    /// What the store's listing shows of it: its name in the player's language, and the name of a picture.
    QString title;
    QString picture;
};

/// A product as the store sells it to this player.
struct StoreProduct {
    QString id;
    QString localizedPriceString;
    double localizedPrice = 0;
    QString isoCurrencyCode;
    bool availableToPurchase = true;
    // Set in a product that was paid for.
    QString transactionID;
    /// What the application gave when it started the purchase.
    QString orderID;
};

/// Only after the last may the player still turn out to have paid.
enum class PurchaseFailureReason { UserCancelled, PaymentDeclined, ConnectionLost };

/// The app store's in-app purchasing. It answers on a later frame.
class Store {
public:
    class Listener {
    public:
        virtual void OnInitialized(std::vector<StoreProduct> products) = 0;
        virtual void OnInitializeFailed(const QString& reason) = 0;
        /// The player has paid. The store says so again at every start until the transaction is finished.
        virtual void ProcessPurchase(const StoreProduct& product) = 0;
        virtual void OnPurchaseFailed(const QString& productId, PurchaseFailureReason reason) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~Store() = default;

    virtual void Initialize(std::vector<ProductDefinition> products, Listener& listener) = 0;
    /// `offered` names what this one purchase brings, for a product that sells many things at one price;
    /// a store that lists such a product on its own may show that instead.
    virtual void InitiatePurchase(const QString& productId, const QString& orderId,
                                  const ProductDefinition& offered) = 0;
    /// The player has the goods, durably.
    virtual void FinishTransaction(const QString& transactionId) = 0;
};

} // namespace fablewick
