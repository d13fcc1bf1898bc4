/*
 * Keeps the orders and the granted transaction ids, each list with its newest entry at the back.
 * Remember and MarkGranted drop the oldest entry when a fifty-first comes in; Forget removes an
 * order by its id.
 */
#include "economy/model/PurchasesData.h"

#include <algorithm>

namespace fablewick {
namespace {

// A store delivers again only what was not finished, which is never more than the last few.
constexpr std::size_t Kept = 50;

template <class T>
void AppendBounded(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    if (list.size() > Kept)
        list.erase(list.begin());
}

} // namespace

void PurchasesData::Remember(PurchaseOrder order) {
    AppendBounded(Orders, std::move(order));
}

void PurchasesData::Forget(const QString& orderId) {
    std::erase_if(Orders, [&](const PurchaseOrder& order) { return order.ID == orderId; });
}

PurchaseOrder PurchasesData::Order(const QString& orderId) const {
    const auto found = std::ranges::find(Orders, orderId, &PurchaseOrder::ID);
    return found != Orders.end() ? *found : PurchaseOrder{};
}

// An empty id is not recorded, or every later purchase without an id would pass for one already
// granted.
void PurchasesData::MarkGranted(const QString& transactionId) {
    if (!transactionId.isEmpty())
        AppendBounded(GrantedTransactions, transactionId);
}

bool PurchasesData::WasGranted(const QString& transactionId) const {
    return std::ranges::count(GrantedTransactions, transactionId) > 0;
}

} // namespace fablewick
