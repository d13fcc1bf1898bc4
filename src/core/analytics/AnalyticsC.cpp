#include "core/analytics/AnalyticsC.h"
#include "core/GameController.h"
namespace fablewick {
AnalyticsC::AnalyticsC(GameController& gc, AnalyticsServices services) : GC(gc), services_(services) {}
AnalyticsC::~AnalyticsC() = default;
bool AnalyticsC::IsWaitingForFinishPremiumChoice() const {
    return Active && MCS_ChapterN && GC.IsEnabled();
}
void AnalyticsC::Init() {}
void AnalyticsC::SetUserSegmentation(const QString&, const QString&) {}
void AnalyticsC::SetFirstBookSegmentation(const QString&) {}
void AnalyticsC::UpdateAnalyticsSegmentation() {}
void AnalyticsC::BeginTutorial() {}
void AnalyticsC::SendTutorialStep(int) {}
void AnalyticsC::FinishTutorial() {}
void AnalyticsC::BreakTutorial() {}
void AnalyticsC::StartChapterPassing(const ChapterAnalyticsData&) {}
void AnalyticsC::FinishChapterPassing(const ChapterAnalyticsData&, bool) {}
void AnalyticsC::TesterFinishedChapter(const QString&, int, int, int) {}
void AnalyticsC::FinishStory() {}
void AnalyticsC::JustCount_FinishChapter() {}
void AnalyticsC::RegisterPremiumChoiceAnalyze(const QString&, const QString&, const QString&,
                                              const std::vector<std::pair<QString, int>>&) {}
void AnalyticsC::FinishPremiumChoice(int) {}
void AnalyticsC::SendMCSPlayerContinuedBook(const QString&, int) {}
void AnalyticsC::SendMCSPlayerEnterChapter(const QString&, int) {}
void AnalyticsC::SendLeftBookEvent(EPlayerLeftBookType, const UserStats&, const QString&) {}
void AnalyticsC::SendNegativeVariableEvent(const QString&, const QString&, const QString&, const QString&,
                                           int) {}
void AnalyticsC::SendBookLoadSolverEvent(const LoadBookException&) {}
void AnalyticsC::SendAndroidRateEvent(int) {}
void AnalyticsC::SendPrimaryAskRateEvent(bool, int) {}
void AnalyticsC::SendMeasureNotificationsEvent(bool, bool, const QString&) {}
void AnalyticsC::AskGenderEvent() {}
void AnalyticsC::SendCheckAdvertismentEvent() {}
void AnalyticsC::SendNoAdvertismentEvent() {}
void AnalyticsC::JustCount_WatchedAd() {}
void AnalyticsC::SendOpenShopPanelEvent(const OpenShopUserStats&) {}
void AnalyticsC::SendClosedShopEvent(WhatUserDidInTheShop&) {}
void AnalyticsC::SendClosedVIPEvent(WhatUserDidInTheVipPanel&) {}
void AnalyticsC::SendReduceWaitingWindowCloseEvent(Analytics_ReduceTicketsWaitingData&) {}
void AnalyticsC::SendReduceWaitingTryEvent(int) {}
void AnalyticsC::SendBookOfferActivatedEvent(const QString&, int, const QString&, const QString&,
                                             const QString&) {}
void AnalyticsC::SendBookOfferBoughtEvent(const QString&, int, const QString&, const QString&, int) {}
void AnalyticsC::HOM_StartOffer_Showed() {}
void AnalyticsC::HOM_StartOffer_Buyed(const QString&, int, int, int) {}
void AnalyticsC::HOM_SpecialOffer_Showed(const QString&, const QString&, int) {}
void AnalyticsC::HOM_SpecialOffer_Buyed(const QString&, const QString&, double, double, int, int, int) {}
void AnalyticsC::HOM_NonPayedUser_Purchase(const QString&, int, int) {}
void AnalyticsC::SendIAPData(const RevenueData&) {}
void AnalyticsC::SendAttributionVIPSubscriptionInfo() {}
void AnalyticsC::SendOverallUserSpent(double) {}
} // namespace fablewick
