/*
 * Lists the catalogue's products in the store, answers price and product lookups, and passes
 * purchases and their results between the shop and the store. StartInit fills Purchases and hands
 * the store one definition per row. The store replies through OnInitialized or OnInitializeFailed,
 * and until products have arrived every StoreProduct lookup yields null and every attempt to buy
 * fails. Catalogue rows and store products are separate lists, joined by MarketID. Results go on
 * to ShopInfo, which does the granting.
 */
#include "economy/shop/Purchaser.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "core/util/Extensions.h"
#include "economy/shop/ShopInfo.h"

namespace fablewick {

using Extensions::MyFirst;

namespace {

/// What the subscription costs a month in the store's listing, in US dollars.
constexpr double VipMonthInStore = 4.99;

/// How the product is listed in the store, as its sheet shows it.
ProductDefinition Listing(const InAppData& row) {
    ProductDefinition listing{row.MarketID, row.ConsumableType, row.USD_Price};
    switch (row.GameType) {
    case EShopSection::Diamonds:
    case EShopSection::Keys: {
        // The picture path is the section's name in lower case with the row's id, built the same
        // way as the icon in ShopUIController::FillPack.
        const bool diamonds = row.GameType == EShopSection::Diamonds;
        listing.title = Localiz::G(diamonds ? "StoreListingDiamonds" : "StoreListingKeys", {row.NewCount});
        listing.picture = Format("shop/{0}_{1}", NameOf(row.GameType).toLower(), row.GameID);
        break;
    }
    case EShopSection::VIP:
        listing.title = Localiz::G("StoreListingVIP");
        listing.picture = "vip/crown";
        // The catalogue's figure serves only the offers' arithmetic; the store sets what a month costs.
        listing.listPrice = VipMonthInStore;
        break;
    case EShopSection::Offers:
        // A price tier: the offer sold at it says what it gives.
        listing.title = Localiz::G("StoreListingOffer");
        listing.picture = "hardoffers/seal";
        break;
    }
    return listing;
}

} // namespace

void Purchaser::StartInit() {
    // A filled catalogue is not built again. ShopInfo and the shop's click handlers hold pointers
    // and references to its rows, and reassigning the vector would leave them dangling.
    if (!HasCatalogue())
        InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
    Purchases = ProductCatalogue(!GameController::IsItSeparateVersion());
    std::vector<ProductDefinition> definitions;
    for (const InAppData& row : Purchases)
        definitions.push_back(Listing(row));
    store_.Initialize(std::move(definitions), *this);
}

const InAppData* Purchaser::GetItemData(EShopSection section, int id) const {
    // The result points into Purchases, and is null when no row matches.
    // ShopUIController::BuildGrid relies on that null to end its loop.
    return MyFirst(Purchases,
                   [&](const InAppData& row) { return row.GameType == section && row.GameID == id; });
}

const InAppData* Purchaser::GetItemDataByID(const QString& storeId) const {
    return MyFirst(Purchases, [&](const InAppData& row) { return row.MarketID == storeId; });
}

const StoreProduct* Purchaser::Product(const QString& storeId) const {
    // products_ is an empty optional until the store has answered, so it must not be dereferenced
    // before this check.
    if (!IsInitialized())
        return nullptr;
    return MyFirst(*products_, [&](const StoreProduct& product) { return product.id == storeId; });
}

QString Purchaser::GetPriceByID(const QString& storeId) const {
    const StoreProduct* product = Product(storeId);
    return product ? product->localizedPriceString : QString();
}

QString Purchaser::GetPrice(EShopSection section, int id) const {
    const InAppData* row = GetItemData(section, id);
    return row ? GetPriceByID(row->MarketID) : QString();
}

RevenueData Purchaser::GetRevenueDataByID(const QString& storeId, const QString& transactionId) const {
    const StoreProduct* product = Product(storeId);
    // Without a store product the revenue is a default value, so a delivery can still be processed
    // while prices are unknown.
    if (!product)
        return {};
    return {product->localizedPrice, 1, product->isoCurrencyCode, storeId, transactionId};
}

void Purchaser::BuyProductID(const QString& storeId, const QString& orderId,
                             const ProductDefinition& offered) {
    const StoreProduct* product = Product(storeId);
    if (product && product->availableToPurchase) {
        OwnDebug::LogFormat("Purchasing product asychronously: '{0}'", storeId);
        return store_.InitiatePurchase(storeId, orderId, offered);
    }
    OwnDebug::Log(IsInitialized() ? "BuyProductID: FAIL. Not purchasing product, either is not found or is "
                                    "not available for purchase"
                                  : "BuyProductID FAIL. Not initialized.");
    // The store was not asked, so nothing can have been charged. The default argument lets the
    // shop drop the remembered order.
    shop_.PurchaseFail();
}

void Purchaser::OnInitialized(std::vector<StoreProduct> products) {
    // From here on IsInitialized is true, even if the list is empty.
    products_ = std::move(products);
}

void Purchaser::OnInitializeFailed(const QString& reason) {
    OwnDebug::Log("OnInitializeFailed InitializationFailureReason:" + reason);
}

void Purchaser::ProcessPurchase(const StoreProduct& product) {
    LastBuyedProduct = product;
    shop_.PurchaseComplete(product.id, product.transactionID, product.orderID);
}

void Purchaser::OnPurchaseFailed(const QString& productId, PurchaseFailureReason reason) {
    // A failure for a product the shop is not waiting for is only logged, so it cannot end another
    // running purchase. ConnectionLost alone keeps the order for a late delivery.
    if (shop_.IsWaitingFor(productId))
        shop_.PurchaseFail(reason == PurchaseFailureReason::ConnectionLost);
    // The enum's numeric value is the index, so the names must stand in the order of its
    // enumerators, one for each.
    constexpr std::array reasons = {"UserCancelled", "PaymentDeclined", "ConnectionLost"};
    OwnDebug::LogFormat("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId,
                        reasons[int(reason)]);
}

} // namespace fablewick
