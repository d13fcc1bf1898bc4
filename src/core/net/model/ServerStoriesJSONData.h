#pragma once

#include "core/analytics/model/AnalyticsData.h"
#include "economy/hardoffers/model/HardOffers_Data.h"
#include "menu/calendar/model/CalendarData.h"
#include "social/model/Social_Data.h"
#include "story/model/BookVersionInfo.h"

namespace fablewick {

/// Budgets on what a catalogue describes, checked before any of it is converted. A real catalogue needs
/// far less: the sample has 6 books in 3 lines, the benches' menu 2,000 books in 100 lines, and a book
/// takes some 300 bytes and five entries of lists.
namespace CatalogueBudget {
constexpr std::size_t Books = 10'000;
/// Lines of the menu (genres). One line may list every book.
constexpr std::size_t Lines = 1'000;
/// Of all its lists together.
constexpr std::size_t Entries = 1'000'000;
/// Refused as it downloads; 10,000 books and their lines take some 3.5 MB.
constexpr qint64 Bytes = qint64(8) << 20;
} // namespace CatalogueBudget

struct ServerBookProfile {
    int AvailableChapters = 0;
    int AvailableChaptersForVIP = 0;
    BookVersionInfo Versions;
};
BOOST_DESCRIBE_STRUCT(ServerBookProfile, (), (AvailableChapters, AvailableChaptersForVIP, Versions))

struct ServerBookProfiles {
    ServerBookProfile Public;
};
BOOST_DESCRIBE_STRUCT(ServerBookProfiles, (), (Public))

struct ServerBookData {
    QString UniqueID;
    ServerBookProfiles Profiles;
    bool New = false;
    QString UpdateDate_UTC;
    /// Weekdays, or a single -1.
    std::vector<int> UpdatesWeekly;
    int MinClientVersion = 0;
    int DiamondsForUnlock = 0;
    bool IsItDating = false;
    /// The book's languages besides Russian.
    std::vector<QString> AdditionalLocalizes;
};
BOOST_DESCRIBE_STRUCT(ServerBookData, (),
                      (UniqueID, Profiles, New, UpdateDate_UTC, UpdatesWeekly, MinClientVersion,
                       DiamondsForUnlock, IsItDating, AdditionalLocalizes))

/// A line of the main menu.
struct ServerGenreData {
    static std::size_t MostOf(std::string_view key) { return key == "Books" ? CatalogueBudget::Books : 0; }

    QString ID;
    std::vector<QString> Books;
};
BOOST_DESCRIBE_STRUCT(ServerGenreData, (), (ID, Books))

struct ServerDatingData {
    QString ID;
    QString BookID;
};
BOOST_DESCRIBE_STRUCT(ServerDatingData, (), (ID, BookID))

struct ServerDatesConfig {
    bool Enabled = false;
    int DatingBlockIndex = 0;
    std::vector<ServerDatingData> Dates;
};
BOOST_DESCRIBE_STRUCT(ServerDatesConfig, (), (Enabled, DatingBlockIndex, Dates))

/// A period of the free day pass.
struct ServerFDPData {
    QString BookID;
    QString UTC_StartTime;
    QString UTC_EndTime;
};
BOOST_DESCRIBE_STRUCT(ServerFDPData, (), (BookID, UTC_StartTime, UTC_EndTime))

/// The catalogue, "stories.json": the one document through which the content server steers the application.
struct ServerStoriesJSONData {
    static constexpr std::size_t MostEntries = CatalogueBudget::Entries;
    static std::size_t MostOf(std::string_view key) {
        return key == "Books" ? CatalogueBudget::Books : key == "Genres" ? CatalogueBudget::Lines : 0;
    }

    QString CDN_Root;
    QString VP_Mode;
    QString ChooseFirstStoryMode;
    QString HOM_AB_Postfix;
    QString AskGenderMode;
    bool AskGenderNotice = false;
    /// The place of the chat stories among the genres; -1 for none.
    int ChatStoriesBlockIndex = 0;
    QString AB_AskNotificationPlace;
    int AB_AskRateWindowChapterN = 0;
    bool AB_HideExitButtonBetween1And2Chapters = false;
    QString iOSMoveToAnotherBuild;
    bool iOSMoveToAnotherBuildCryptEnabled = false;
    float PremiumChoicesCostMultiplier = 0;
    QString NewGenresVersion;
    /// Last digits of the user ids that see the chat stories; empty for everybody.
    std::vector<int> AvailableUserIDsForChatStories;
    std::vector<ServerBookData> Books;
    std::vector<ServerGenreData> Genres;
    std::vector<ServerABTestData> ABTests;
    ServerDatesConfig DatesConfig;
    GiftCalendarServerData CalendarData;
    HardOffers_ABData HardOffers;
    Social_JsonServerData socialData;
    std::vector<ServerFDPData> FDP_Books;
};
BOOST_DESCRIBE_STRUCT(ServerStoriesJSONData, (),
                      (CDN_Root, VP_Mode, ChooseFirstStoryMode, HOM_AB_Postfix, AskGenderMode,
                       AskGenderNotice, ChatStoriesBlockIndex, AB_AskNotificationPlace,
                       AB_AskRateWindowChapterN, AB_HideExitButtonBetween1And2Chapters, iOSMoveToAnotherBuild,
                       iOSMoveToAnotherBuildCryptEnabled, PremiumChoicesCostMultiplier, NewGenresVersion,
                       AvailableUserIDsForChatStories, Books, Genres, ABTests, DatesConfig, CalendarData,
                       HardOffers, socialData, FDP_Books))

/// Holds a catalogue from outside to what can be shown and named: each text is cut to a length that a
/// label lays out at once, and a book, genre, date or free day pass whose id is too long to be real is
/// left out, since a cut id would name something else. What it changed goes to the log.
void KeepToSaneLengths(ServerStoriesJSONData& catalogue);

/// Leaves out, and logs, each gift, bonus and pack of the catalogue whose amount is not sane.
void LeaveOutUnsoundAmounts(ServerStoriesJSONData& catalogue);

/// Reads a date of the catalogue as UTC: ISO 8601, "31.12.2021 18:00" or "12/31/2021 18:00:00".
std::optional<DateTime> ParseCatalogueDate(const QString& text);

} // namespace fablewick
