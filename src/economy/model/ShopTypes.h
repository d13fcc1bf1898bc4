#pragma once

#include "platform/services/Store.h"

namespace fablewick {

/// The sections of the shop, and the kinds of reward.
enum class EShopSection { Diamonds, Keys, VIP, Offers };

/// Where a purchase started, which decides how it is granted.
enum class PurchaseSourceEnum {
    ShopOrVIP,
    PremiumChoiceOrEndChapterWindow,
    ReduceTicketsWaitingWindow,
    BookOfferWindow,
    HardOfferWindow,
};

/// Where the VIP window was opened.
enum class EVIPWindowReferer { Shop, MainScreen, SponsorWindow, GetAccessButton, EndChapterWindow };

enum class HardOfferTypeE { None, StartOffer, SpecialOffer };

QString NameOf(EShopSection section);
QString NameOf(EVIPWindowReferer referer);

/// One row of the product catalogue.
struct InAppData {
    InAppData(EShopSection section, int id, int oldCount, int newCount, int profit, QString storeId,
              float usdPrice);

    /// "Diamonds2", as analytics knows the row.
    QString ItemName() const { return NameOf(GameType) + QString::number(GameID); }

    QString MarketID;
    ProductType ConsumableType;
    EShopSection GameType;
    /// The row's index within its section.
    int GameID;
    /// The amount that the shop shows crossed out.
    int OldCount;
    /// The amount granted.
    int NewCount;
    /// The percentage on the shop's badge; 0 is no badge.
    int Profit;
    float USD_Price;
};

std::vector<InAppData> ProductCatalogue(bool withVip);

/// A completed purchase, for analytics.
struct RevenueData {
    double Price = 0;
    int Quantity = 0;
    QString Currency;
    QString ProductID;
    QString TransactionID;
};

// What the player did on the economy's screens, for analytics.

struct OpenShopUserStats {
    int OpenedFromMenu = 0;
    QString LastOpenedStory;
    int LastOpenedChapter = 0;
    QString LastPhraseTechID;
    int TotalChaptersCount = 0;
    int TotalShopOpenings = 0;
    int DiamondsCount = 0;
    int KeysCount = 0;
};

struct WhatUserDidInTheShop {
    bool PlayerIdle = false;
    bool PlayerScrolled = false;
    bool PlayerOpenedVipPanel = false;
    bool PlayerWatchedVideoAd = false;
    QString PlayerTriedToBuyItem;
    QString PlayerBuyedItem;
    float Duration = 0;
};

struct WhatUserDidInTheVipPanel {
    bool PlayerIdle = false;
    bool PlayerScrolled = false;
    bool PlayerTriedToAccept = false;
    bool PlayerAcceptedOffer = false;
    EVIPWindowReferer Referer = EVIPWindowReferer::Shop;
    float Duration = 0;
};

} // namespace fablewick
