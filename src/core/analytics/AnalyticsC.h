#pragma once

#include "core/analytics/SerializableCustomEventParams.h"
#include "core/analytics/model/EventRecords.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;
struct ChapterAnalyticsData;
struct LoadBookException;
struct OpenShopUserStats;
struct RevenueData;
struct UserStats;
struct WhatUserDidInTheShop;
struct WhatUserDidInTheVipPanel;

/// The one way to the outside analytics services, with an operation for each event.
class AnalyticsC : public Component {
public:
    AnalyticsC(GameController& gc, AnalyticsServices services);

    void Init();
    /// For start-up, which starts it and its push, and for whoever needs the device id.
    ProductAnalytics& ProductAnalyticsSDK() const { return services_.product; }

    // User properties.

    void SetUserSegmentation(const QString& property, const QString& value);
    void SetFirstBookSegmentation(const QString& bookId);
    void UpdateAnalyticsSegmentation();

    // Reading.

    void BeginTutorial();
    void SendTutorialStep(int step);
    void FinishTutorial();
    void BreakTutorial();
    void StartChapterPassing(const ChapterAnalyticsData& chapter);
    void FinishChapterPassing(const ChapterAnalyticsData& chapter, bool completed);
    void TesterFinishedChapter(const QString& bookId, int chapterN, int duration, int chaptersCount);
    void FinishStory();
    void JustCount_FinishChapter();

    void RegisterPremiumChoiceAnalyze(const QString& bookId, const QString& binVersion,
                                      const QString& rootTechId,
                                      const std::vector<std::pair<QString, int>>& currencies);
    bool IsWaitingForFinishPremiumChoice() const;
    /// 2: taken right after a purchase made for it; 1: a diamond entry; 0: any other.
    void FinishPremiumChoice(int result);

    void SendMCSPlayerContinuedBook(const QString& bookId, int nextChapterN);
    void SendMCSPlayerEnterChapter(const QString& bookId, int chapterN);
    bool IsWaitingForPlayerEnterChapter() const { return MCS_WaitForPlayerEnterChapter; }

    void SendLeftBookEvent(EPlayerLeftBookType type, const UserStats& stats, const QString& newBook);
    void SendNegativeVariableEvent(const QString& storyId, const QString& storyVersion,
                                   const QString& lastPhraseTechId, const QString& variableName,
                                   int variableValue);
    void SendBookLoadSolverEvent(const LoadBookException& failure);

    // Prompts.

    void SendAndroidRateEvent(int mark);
    void SendPrimaryAskRateEvent(bool result, int chapterN);
    void SendMeasureNotificationsEvent(bool enabled, bool allowed, const QString& windowType);
    void AskGenderEvent();

    // The economy.

    void SendCheckAdvertismentEvent();
    void SendNoAdvertismentEvent();
    void JustCount_WatchedAd();
    void SendOpenShopPanelEvent(const OpenShopUserStats& stats);
    /// These three work out the record's PlayerIdle and write it back.
    void SendClosedShopEvent(WhatUserDidInTheShop& visit);
    void SendClosedVIPEvent(WhatUserDidInTheVipPanel& visit);
    void SendReduceWaitingWindowCloseEvent(Analytics_ReduceTicketsWaitingData& visit);
    void SendReduceWaitingTryEvent(int dayCount);
    void SendBookOfferActivatedEvent(const QString& bookId, int chapterN, const QString& lastTechId,
                                     const QString& offerId, const QString& systemName);
    void SendBookOfferBoughtEvent(const QString& bookId, int chapterN, const QString& offerId,
                                  const QString& systemName, int timeAfterActivation);

    void HOM_StartOffer_Showed();
    void HOM_StartOffer_Buyed(const QString& configName, int offerN, int timeToPurchase, int buyedCount);
    void HOM_SpecialOffer_Showed(const QString& configName, const QString& offerId, int profitMode);
    void HOM_SpecialOffer_Buyed(const QString& configName, const QString& offerId, double price,
                                double profit, int profitMode, int timeToPurchase, int buyedCount);
    void HOM_NonPayedUser_Purchase(const QString& configName, int offerN, int timeToPurchase);

    /// Also tells the hard offers and the social module of the purchase.
    void SendIAPData(const RevenueData& revenue);
    void SendAttributionVIPSubscriptionInfo();
    void SendOverallUserSpent(double totalDollars);

private:
    /// What must hold for an event to go out.
    enum class Gate {
        None,
        NotDebug,
        ActiveThenNotDebug, ///< In the debug state its parameters are still logged.
        ActiveAndNotDebug,
    };

    bool isDebugState() const;
    bool IsReporting() const { return Active && !isDebugState(); }
    void Send(Gate gate, const QString& name, const SerializableCustomEventParams& parameters = {});
    void TrackToken(const char* tokenSetting, const std::optional<Payment>& revenue = {});
    void ActivateFacebook(bool fetchAppLink);
    UserStats& Stats() const;

    GameController& GC;
    AnalyticsServices services_;
    bool Active = false;
    /// Set while a choice with a diamond entry waits for the player.
    std::optional<SerializableCustomEventParams> ActivePremiumChoiceData;
    bool MCS_WaitForPlayerEnterChapter = false;
    QString MCS_BookID;
    int MCS_ChapterN = 0;
};

} // namespace fablewick
