/*
 * Plays a shop that keeps each charged purchase in a JSON ledger file until it is finished, so
 * that a restart does not lose it. Initialize prices the products, reports them through the loop
 * and then redelivers what the ledger still holds. InitiatePurchase fills the sheet, whose buttons
 * end in Charge, which writes the ledger before anything is delivered, or in Refuse.
 * FinishTransaction takes the entry out again. The listener is set in Initialize, so that call has
 * to come before a purchase.
 */
#include "app/standins/StoreStandIn.h"

#include "core/theme/Theme.h"
#include "core/util/Extensions.h"
#include "platform/Platform.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

#include <QLocale>
#include <QUuid>

namespace fablewick {

// A field added to StoreProduct is visible to code that works by reflection only once it is named
// here too.
BOOST_DESCRIBE_STRUCT(StoreProduct, (),
                      (id, localizedPriceString, localizedPrice, isoCurrencyCode, transactionID, orderID))

namespace {

constexpr auto LedgerFile = "store/unfinished.json";

} // namespace

void StoreStandIn::Initialize(std::vector<ProductDefinition> products, Listener& listener) {
    listener_ = &listener;
    // A store writes its prices as the device's language writes money: "$5.99", "5,99 $".
    const QLocale locale(platform_.device.Language());
    for (const ProductDefinition& product : products) {
        // Going through text rounds to cents: 5.987 becomes "5.99" and then 5.99, so the number
        // and the displayed price agree.
        const QString price = QString::number(product.listPrice, 'f', 2);
        products_.push_back(
            {product.id, locale.toCurrencyString(price.toDouble(), "$", 2), price.toDouble(), "USD"});
        listings_[product.id] = product;
    }
    platform_.loop.Post(this, [this] {
        if (!platform_.settings.Flag("store.available"))
            return listener_->OnInitializeFailed("PurchasingUnavailable");
        listener_->OnInitialized(products_);
        // The loop walks its own copy of the ledger, so a listener that finishes a transaction
        // meanwhile does not disturb it.
        for (const StoreProduct& paid : Unfinished())
            listener_->ProcessPurchase(paid);
    });
}

StoreProduct StoreStandIn::Product(const QString& id) const {
    const auto* product =
        Extensions::MyFirst(products_, [&](const StoreProduct& known) { return known.id == id; });
    return product ? *product : StoreProduct{};
}

void StoreStandIn::InitiatePurchase(const QString& productId, const QString& orderId,
                                    const ProductDefinition& offered) {
    onSheet_ = Product(productId);
    onSheet_.orderID = orderId;
    const auto listed = listings_.find(productId);
    // An offer with a title wins over the listing from Initialize. With neither, the title is
    // empty and the product's id is shown instead.
    const ProductDefinition shown = !offered.title.isEmpty()    ? offered
                                    : listed != listings_.end() ? listed->second
                                                                : ProductDefinition{};
    sheet_.SetText("Product", shown.title.isEmpty() ? productId : shown.title);
    auto& picture = sheet_.Part<Picture>("Picture");
    picture.SetActive(!shown.picture.isEmpty());
    if (picture.IsActive()) {
        picture.SetSource(shown.picture);
        // The plain icons are white, to be tinted for the pale sheet.
        picture.SetColor(shown.picture.startsWith("icons/") ? Theme::dusk : QColor(Qt::white));
    }
    sheet_.SetText("Price", onSheet_.localizedPriceString);
    sheet_.Show();
}

std::optional<StoreProduct> StoreStandIn::Charge() {
    StoreProduct paid = onSheet_;
    // Not from the application's seeded source: an id must not come again in another run.
    paid.transactionID = "test-" + QUuid::createUuid().toString(QUuid::Id128);
    auto unfinished = Unfinished();
    unfinished.push_back(paid);
    // The purchase counts as paid only when the ledger has been written; otherwise the caller gets
    // nothing to deliver.
    return Keep(unfinished) ? std::optional(paid) : std::nullopt;
}

void StoreStandIn::Buy() {
    const auto paid = Charge();
    if (!paid)
        return Fail();
    sheet_.Hide();
    // The purchase is captured by value, because onSheet_ may hold another product after the
    // delay.
    After(0.3, [this, paid] { listener_->ProcessPurchase(*paid); });
}

void StoreStandIn::BuyAndDeliverLate() {
    // The listener hears of a failure although the ledger holds the purchase, which the next
    // Initialize delivers.
    Charge() ? Refuse(PurchaseFailureReason::ConnectionLost) : Fail();
}

void StoreStandIn::Refuse(PurchaseFailureReason reason) {
    sheet_.Hide();
    // The id is copied now, since onSheet_ may change before the posted call runs.
    platform_.loop.Post(this, [this, id = onSheet_.id, reason] { listener_->OnPurchaseFailed(id, reason); });
}

void StoreStandIn::FinishTransaction(const QString& transactionId) {
    platform_.loop.Post(this, [this, transactionId] {
        auto unfinished = Unfinished();
        // The number of erased entries decides: an unknown or already finished id erases none, and
        // the file is not rewritten.
        if (std::erase_if(unfinished,
                          [&](const StoreProduct& paid) { return paid.transactionID == transactionId; }))
            Keep(unfinished);
    });
}

std::vector<StoreProduct> StoreStandIn::Unfinished() const {
    const auto text = ReadFile(platform_.dataFolder->PathOf(LedgerFile));
    // A ledger that cannot be read or parsed gives an empty list, as on a first start.
    return Json::Read<std::vector<StoreProduct>>(text.ValueOr({})).ValueOr({});
}

bool StoreStandIn::Keep(const std::vector<StoreProduct>& unfinished) const {
    const Status written = WriteFile(platform_.dataFolder->PathOf(LedgerFile), Json::Write(unfinished));
    if (!written)
        Log::Error("The stand-in store cannot keep its transactions: " + written.Message());
    return bool(written);
}

} // namespace fablewick
