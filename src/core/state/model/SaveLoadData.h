#pragma once

#include "chatstories/reading/model/Data.h"
#include "core/analytics/model/AnalyticsData.h"
#include "economy/hardoffers/model/HardOffers_Data.h"
#include "economy/model/EconomyData.h"
#include "economy/model/PurchasesData.h"
#include "economy/offers/model/BOfferSLData.h"
#include "menu/calendar/model/CalendarData.h"
#include "social/model/Social_Data.h"
#include "story/model/BookLoadData.h"

namespace fablewick {

struct SettingsData {
    bool SoundIsEnable = false;
    bool MusicIsEnable = false;
    bool LangIsEnglish = false;
    bool TesterModeDBGState = false;
};
BOOST_DESCRIBE_STRUCT(SettingsData, (), (SoundIsEnable, MusicIsEnable, LangIsEnglish, TesterModeDBGState))

/// The player's statistics, and what has happened to them once already.
struct UserStats {
    /// In seconds.
    float PlayedTime = 0;
    bool AskGenderEventWasSent = false;
    bool PlayerHasChosenGender = false;
    QString PlayerGender;
    QString PlayerFirstStory;
    bool PlayerHasChosenFirstStory = false;
    bool PlayerHasntStartedFirstStory = false;
    bool PlayerHasHadVIPEver = false;
    bool LastShopOpeningWasFromMenu = false;
    QString LastOpenedStoryID;
    QString LastPhraseTechId;
    int LastOpenedChapterN = 0;
    /// Chapters finished. Between this state and a cloud copy, the greater count wins.
    int TotalChaptersCount = 0;
    int TotalStoriesCount = 0;
    int TotalVideoAdCount = 0;
    int TotalShopOpeningsCount = 0;
    bool PlayerConfirmedPush = false;
    bool PlayerConfirmedRate = false;
    bool PlayerWasShownSocial = false;
    bool PlayerHasGotRewardForSocialNetworks = false;
    bool PlayerHasGotRewardForNotificationsEnabled = false;
    int ChaptersFromAskRate = 0;
    int ChaptersFromAskSocial = 0;
    int RateWindowCancelCount = 0;
    bool BookLoadSolverExistAtFirstInstall = false;
    std::vector<UserSessionData> LastSessions;
    /// The state has been used in a language other than Russian.
    bool EnglishLanguage = false;
    bool UserHasReadVIPChanges = false;
    bool UserNewForHardOffers = false;
    bool UserNewForHardOffers_CC = false;
    int iOSMoveToAnotherBuildActive = 0;
    bool DatingsIsUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(UserStats, (),
                      (PlayedTime, AskGenderEventWasSent, PlayerHasChosenGender, PlayerGender,
                       PlayerFirstStory, PlayerHasChosenFirstStory, PlayerHasntStartedFirstStory,
                       PlayerHasHadVIPEver, LastShopOpeningWasFromMenu, LastOpenedStoryID, LastPhraseTechId,
                       LastOpenedChapterN, TotalChaptersCount, TotalStoriesCount, TotalVideoAdCount,
                       TotalShopOpeningsCount, PlayerConfirmedPush, PlayerConfirmedRate, PlayerWasShownSocial,
                       PlayerHasGotRewardForSocialNetworks, PlayerHasGotRewardForNotificationsEnabled,
                       ChaptersFromAskRate, ChaptersFromAskSocial, RateWindowCancelCount,
                       BookLoadSolverExistAtFirstInstall, LastSessions, EnglishLanguage,
                       UserHasReadVIPChanges, UserNewForHardOffers, UserNewForHardOffers_CC,
                       iOSMoveToAnotherBuildActive, DatingsIsUnlocked))

/// Everything that is known of a player. The names and their order are the saved document's format.
struct SaveLoadData {
    bool VIPSubscriptionState = false;
    /// The first story's id while its tutorial runs.
    QString IsTutorialActive;
    SettingsData Settings;
    /// As last saved; the live balances are SaveLoadSystem's.
    CurrenciesData Currencies;
    bool IsActiveChapter = false;
    std::optional<ChapterAnalyticsData> ChapterAnalytics;
    RecoveringKeysData KeysData;
    UserStats Stats;
    std::vector<std::shared_ptr<BookLoadData>> Books;
    /// The most recently opened first.
    std::vector<QString> RecentBooks;
    fablewick::CalendarData CalendarData;
    AdLoadData AdData;
    std::vector<ABTestUserData> ABTestsData;
    BOfferSLData OffersData;
    HardOffers_Data HOM_Data;
    fablewick::Social_Data Social_Data;
    chat::Data CM_Data;
    std::vector<SavedPremiumChoiceData> PremiumChoicesData;
    PurchasesData Purchases;

    /// Purchases is an addition to the format, written only when it holds something.
    bool Omits(std::string_view key) const {
        return key == "Purchases" && Purchases.Orders.empty() && Purchases.GrantedTransactions.empty();
    }
};
BOOST_DESCRIBE_STRUCT(SaveLoadData, (),
                      (VIPSubscriptionState, IsTutorialActive, Settings, Currencies, IsActiveChapter,
                       ChapterAnalytics, KeysData, Stats, Books, RecentBooks, CalendarData, AdData,
                       ABTestsData, OffersData, HOM_Data, Social_Data, CM_Data, PremiumChoicesData,
                       Purchases))

} // namespace fablewick
