// AnalyticsC: adverts, the shop, offers and purchases.

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/model/SaveLoadData.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/model/ShopTypes.h"
#include "social/Social_Module.h"

namespace fablewick {
namespace {

struct SpendingTier {
    float leastDollars;
    const char* tokenSetting;
};

constexpr SpendingTier SpendingTiers[] = {
    {25, "analytics.event.tier1"}, {5, "analytics.event.tier2"}, {3, "analytics.event.tier3"}};
constexpr float CountedShare = 0.9f;

} // namespace

void AnalyticsC::SendCheckAdvertismentEvent() {
    Send(Gate::ActiveAndNotDebug, "VideoAdWasRequested");
}

void AnalyticsC::SendNoAdvertismentEvent() {
    Send(Gate::ActiveAndNotDebug, "VideoAdIsntExist");
}

void AnalyticsC::JustCount_WatchedAd() {
    services_.facebook.LogAppEvent("PlayerWatchedVideoAd", {{"fb_description", "Player watched video ad"},
                                                            {"Count", Stats().TotalVideoAdCount}});
}

void AnalyticsC::SendOpenShopPanelEvent(const OpenShopUserStats& stats) {
    Send(Gate::ActiveThenNotDebug, "OpenShop",
         {{"LastOpenedChapter", stats.LastOpenedChapter},
          {"LastOpenedStory", stats.LastOpenedStory},
          {"LastPhraseTechID", stats.LastPhraseTechID},
          {"OpenedFromMenu", stats.OpenedFromMenu},
          {"TotalChaptersCount", stats.TotalChaptersCount},
          {"TotalShopOpenings", stats.TotalShopOpenings},
          {"KeysCount", stats.KeysCount},
          {"DiamondsCount", stats.DiamondsCount}});
}

void AnalyticsC::SendClosedShopEvent(WhatUserDidInTheShop& visit) {
    if (!Active)
        return;
    const bool triedToBuy = !visit.PlayerTriedToBuyItem.isEmpty();
    visit.PlayerIdle =
        !visit.PlayerScrolled && !visit.PlayerWatchedVideoAd && !triedToBuy && !visit.PlayerOpenedVipPanel;
    Send(Gate::NotDebug, "CloseShop",
         {{"PlayerIdle", visit.PlayerIdle},
          {"PlayerScrolled", visit.PlayerScrolled},
          {"PlayerWatchedVideoAd", visit.PlayerWatchedVideoAd},
          {"PlayerTriedToBuyItem", visit.PlayerTriedToBuyItem},
          {"PlayerBuyedItem", visit.PlayerBuyedItem},
          {"PlayerOpenedVipPanel", visit.PlayerOpenedVipPanel}});
    if (isDebugState())
        return;
    services_.facebook.LogAppEvent("ShopPlayerOpenedShop", {{"fb_description", "Player opened shop"},
                                                            {"Count", Stats().TotalShopOpeningsCount}});
    if (triedToBuy)
        services_.facebook.LogAppEvent("fb_mobile_initiated_checkout");
}

void AnalyticsC::SendClosedVIPEvent(WhatUserDidInTheVipPanel& visit) {
    if (!Active)
        return;
    visit.PlayerIdle = !visit.PlayerScrolled && !visit.PlayerTriedToAccept;
    Send(Gate::NotDebug, "CloseVIP",
         {{"PlayerIdle", visit.PlayerIdle},
          {"PlayerScrolled", visit.PlayerScrolled},
          {"PlayerTriedToAccept", visit.PlayerTriedToAccept},
          {"PlayerAcceptedOffer", visit.PlayerAcceptedOffer},
          {"Referer", NameOf(visit.Referer)}});
}

void AnalyticsC::SendReduceWaitingWindowCloseEvent(Analytics_ReduceTicketsWaitingData& visit) {
    if (!Active)
        return;
    visit.PlayerIdle = !visit.PlayerTriedToBuy && !visit.PlayerSuccessPurchase;
    Send(Gate::NotDebug, "CloseReduceTicketsWaitingWindow",
         {{"PlayerIdle", visit.PlayerIdle},
          {"PlayerTriedToBuy", visit.PlayerTriedToBuy},
          {"PlayerSuccessPurchase", visit.PlayerSuccessPurchase}});
}

void AnalyticsC::SendReduceWaitingTryEvent(int dayCount) {
    Send(Gate::ActiveThenNotDebug, "TryReduceTicketsWaiting", {{"DayCount", dayCount}});
}

void AnalyticsC::SendBookOfferActivatedEvent(const QString& bookId, int chapterN, const QString& lastTechId,
                                             const QString& offerId, const QString& systemName) {
    Send(Gate::ActiveAndNotDebug, "BO_OfferWasActivated",
         {{"BookID", bookId},
          {"ChapterN", chapterN},
          {"LastTechID", lastTechId},
          {"OfferID", offerId},
          {"SystemName", systemName}});
}

void AnalyticsC::SendBookOfferBoughtEvent(const QString& bookId, int chapterN, const QString& offerId,
                                          const QString& systemName, int timeAfterActivation) {
    Send(Gate::ActiveAndNotDebug, "BO_OfferWasBought",
         {{"BookID", bookId},
          {"ChapterN", chapterN},
          {"OfferID", offerId},
          {"SystemName", systemName},
          {"TimeAfterActivation", timeAfterActivation}});
}

void AnalyticsC::HOM_StartOffer_Showed() {
    OwnDebug::Log("HOM_StartOffer_Showed");
    Send(Gate::NotDebug, "HOM_StartOffer_Showed");
}

void AnalyticsC::HOM_StartOffer_Buyed(const QString& configName, int offerN, int timeToPurchase,
                                      int buyedCount) {
    OwnDebug::LogFormat("HOM_StartOffer_Buyed({0}, {1}, {2}, {3})", configName, offerN, timeToPurchase,
                        buyedCount);
    Send(Gate::NotDebug, "HOM_StartOffer_Buyed",
         {{"ConfigName", configName},
          {"OfferN", offerN},
          {"TimeToPurchase", timeToPurchase},
          {"BuyedCount", buyedCount}});
}

void AnalyticsC::HOM_SpecialOffer_Showed(const QString& configName, const QString& offerId, int profitMode) {
    OwnDebug::LogFormat("HOM_SpecialOffer_Showed({0}, {1}, {2})", configName, offerId, profitMode);
    Send(Gate::NotDebug, "HOM_SpecialOffer_Showed",
         {{"ConfigName", configName}, {"OfferID", offerId}, {"ProfitMode", profitMode}});
}

void AnalyticsC::HOM_SpecialOffer_Buyed(const QString& configName, const QString& offerId, double price,
                                        double profit, int profitMode, int timeToPurchase, int buyedCount) {
    OwnDebug::LogFormat("HOM_SpecialOffer_Buyed({0}, {1}, {2}, {3}, {4}, {5}, {6})", configName, offerId,
                        price, profit, profitMode, timeToPurchase, buyedCount);
    Send(Gate::NotDebug, "HOM_SpecialOffer_Buyed",
         {{"ConfigName", configName},
          {"OfferID", offerId},
          {"Price", price},
          {"Profit", profit},
          {"ProfitMode", profitMode},
          {"TimeToPurchase", timeToPurchase},
          {"BuyedCount", buyedCount}});
}

void AnalyticsC::HOM_NonPayedUser_Purchase(const QString& configName, int offerN, int timeToPurchase) {
    OwnDebug::LogFormat("HOM_NonPayedUser_Purchase({0}, {1}, {2})", configName, offerN, timeToPurchase);
    Send(Gate::NotDebug, "HOM_NonPayedUser_Purchase",
         {{"ConfigName", configName}, {"OfferN", offerN}, {"TimeToPurchase", timeToPurchase}});
}

void AnalyticsC::SendIAPData(const RevenueData& revenue) {
    if (!IsReporting())
        return;
    const Payment payment{revenue.TransactionID, revenue.Price, revenue.ProductID, revenue.Currency};
    services_.facebook.LogPurchase(
        revenue.Price, revenue.Currency,
        {{"TransactionID", revenue.TransactionID}, {"ProductID", revenue.ProductID}});
    services_.product.RealPayment(payment);
    GC.HO_ModuleC->Purchase_Register(revenue.ProductID);
    GC.Social_ModuleC->OnPurchase();
    TrackToken("analytics.event.purchase", payment);
    services_.tracker.TrackPurchase(payment);
    services_.secondAttribution.TrackRichEvent("af_purchase",
                                               {{"af_content_id", revenue.ProductID},
                                                {"af_revenue", QString::number(revenue.Price, 'g', 15)},
                                                {"af_currency", revenue.Currency}});
}

void AnalyticsC::SendAttributionVIPSubscriptionInfo() {
    if (isDebugState())
        return;
    services_.facebook.LogAppEvent("PlayerTriedVIPSubscription");
    services_.secondAttribution.TrackRichEvent("try_VIP", {{"success", "1"}});
}

void AnalyticsC::SendOverallUserSpent(double totalDollars) {
    const float counted = float(totalDollars) * CountedShare;
    const auto tier =
        std::ranges::find_if(SpendingTiers, [&](const SpendingTier& t) { return counted >= t.leastDollars; });
    if (tier != std::end(SpendingTiers))
        TrackToken(tier->tokenSetting);
}

} // namespace fablewick
