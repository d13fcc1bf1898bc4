#pragma once

#include "economy/hardoffers/model/HardOffers_Data.h"
#include "economy/offers/model/BOfferSLData.h"

namespace fablewick {

/// A hard-offer pack as it stood when its purchase started.
struct HardPackOrder {
    HardOffers_Offer Pack;
    /// The product that it is sold as.
    QString IAPId;
    /// Its plate in the start offer; -1 for a special offer.
    int Number = -1;
    float Profit = 0;
    std::int64_t EndTime = 0;
};
BOOST_DESCRIBE_STRUCT(HardPackOrder, (), (Pack, IAPId, Number, Profit, EndTime))

/// A book offer as it stood when its purchase started.
struct BookOfferOrder {
    BOfferGameData Offer;
    /// Its whole duration in seconds.
    int Timer = 0;
};
BOOST_DESCRIBE_STRUCT(BookOfferOrder, (), (Offer, Timer))

/// What a purchase is for. The store knows an offer only by its price, but hands the order's id back.
struct PurchaseOrder {
    QString ID;
    std::optional<BookOfferOrder> BookOffer;
    std::optional<HardPackOrder> HardPack;
};
BOOST_DESCRIBE_STRUCT(PurchaseOrder, (), (ID, BookOffer, HardPack))

/// What makes a purchase outlast the run in which it started. Both lists keep only their newest entries.
struct PurchasesData {
    void Remember(PurchaseOrder order);
    void Forget(const QString& orderId);
    /// An empty order when there is none of that id.
    PurchaseOrder Order(const QString& orderId) const;

    void MarkGranted(const QString& transactionId);
    bool WasGranted(const QString& transactionId) const;

    std::vector<PurchaseOrder> Orders;
    std::vector<QString> GrantedTransactions;
};
BOOST_DESCRIBE_STRUCT(PurchasesData, (), (Orders, GrantedTransactions))

} // namespace fablewick
