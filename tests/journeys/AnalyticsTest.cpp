/*
 * Plays whole journeys and then reads what was left on disk, so the tests judge what a service or
 * the cloud was given and not which methods ran. Told() turns one service's log into strings in
 * the order of the calls, for the matchers to count or compare. The engagement tests prepare saved
 * sessions or a catalogue before the launch and question the controller after it. The cloud tests
 * give several phones a data folder each and one cloud folder in common, and move the clock on
 * before each save that is meant to reach it.
 */
#include "core/analytics/AnalyticsC.h"
#include "core/analytics/EngagementController.h"
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/SaveLoadSystem.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"
#include "story/BookController.h"
#include "tests/support/journey/Journey.h"

#include <QDir>

namespace fablewick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Reporting : public Journey {
protected:
    /// What a service has been told, as "call name" and the data behind it.
    std::vector<std::string> Told(const QString& service, bool withData = false) const {
        std::vector<std::string> calls;
        // A log that cannot be read counts as empty, so a service that was told nothing yields an
        // empty list and not an error.
        for (const QByteArray& line : ReadFile(TemporaryPath(dataFolder + "/analytics/" + service + ".jsonl"))
                                          .ValueOr({})
                                          .split('\n')) {
            // The piece after the last line break is empty and does not parse, so it is passed
            // over.
            if (const auto entry = Json::Parse(line)) {
                const QString call = Json::TextOf(Json::Member(*entry, "call")) + u' ' +
                                     Json::TextOf(Json::Member(*entry, "name"));
                // A call without a name would end in a space, hence the trimming. The data is
                // added after it, as in: userProperty First book ID "Brivant_1".
                calls.push_back(
                    (call.trimmed() + (withData ? ' ' + Json::Write(Json::Member(*entry, "data")) : ""))
                        .toStdString());
            }
        }
        return calls;
    }

    // Needs a player who begins with 30 diamonds at most; with more, the wait would end before the
    // payment has arrived. Leaves the shop and the message about the purchase open.
    void BuyDiamonds() {
        OpenShop();
        Tap("Diamonds0");
        Pay();
        WaitUntil("the diamonds arrive", [this] { return GC().DataC->Diamonds > 30; });
    }
};

TEST_F(Reporting, AFirstChapterFromADeepLinkIsReportedToItsEnd) {
    LaunchAsNewPlayer({"--set=deeplink.url=https://fablewick.example/?BookID=Brivant_1"});
    ChooseFirstStory();
    PassIntro();
    ReadToChapterEnd();
    EXPECT_THAT(Told("product"),
                IsSupersetOf({"initialize", "tutorial start", "startProgression Brivant_1-1-vv1_begin",
                              "endProgression Brivant_1-1-vv1", "event _SegmentPlayerLanguage"}));
    EXPECT_THAT(Told("product", true), Contains(R"(userProperty First book ID "Brivant_1")"));

    // One activation belongs to the launch and one to this resume, which makes the two expected
    // below.
    platform().loop.SetPaused(true);
    platform().loop.SetPaused(false);
    EXPECT_THAT(Told("facebook"), Contains("activate").Times(2));
}

TEST_F(Reporting, EveryPauseAndResumeAfterABookWasLeftMidChapterReportIt) {
    LaunchAsReturningPlayer();
    const auto pauseAndResume = [this] {
        platform().loop.SetPaused(true);
        platform().loop.SetPaused(false);
    };
    // Without this first round, the two events counted at the end could also come from pauses
    // before a book was left.
    pauseAndResume();
    EXPECT_THAT(Told("product"), Not(Contains("event PlayerLeftStoryInTheMOC")));

    OpenBook("Morvaine_1");
    NextLine();
    TapAt(WaitFor("HomeButton").WorldPosition());
    WaitUntil("the book is closed", [this] { return !GC().BookC->IsOpeningRightNow; });
    pauseAndResume();
    // The log covers the whole journey, so two means one report for the pause and one for the
    // resume that follow the closed book.
    EXPECT_THAT(Told("product"), Contains("event PlayerLeftStoryInTheMOC").Times(2));
}

TEST_F(Reporting, APurchaseReachesAllFiveServices) {
    LaunchAsReturningPlayer();
    BuyDiamonds();
    // The message lies over the shop and has to be closed first; going back then leaves the shop,
    // which CloseShop reports.
    Tap("InformationWindow/CloseButtonBig");
    PressBack();
    EXPECT_THAT(Told("product"),
                IsSupersetOf({testing::StartsWith("payment "), testing::StartsWith("event OpenShop")}));
    EXPECT_THAT(Told("product", true),
                Contains(testing::StartsWith(R"(event CloseShop {"PlayerIdle":0,"PlayerScrolled":0,)")));
    EXPECT_THAT(Told("facebook"), IsSupersetOf({"purchase USD", "event ShopPlayerOpenedShop",
                                                "event fb_mobile_initiated_checkout"}));
    EXPECT_THAT(Told("attribution-1"), Contains("event zc4wle"));
    // ElementsAre fixes the whole log of a service, so an extra call would fail here. The matchers
    // above name only what must be among the calls.
    EXPECT_THAT(Told("attribution-2"), ElementsAre("event af_purchase"));
    EXPECT_THAT(Told("tracker"), ElementsAre("start", testing::StartsWith("purchase ")));
}

TEST_F(Reporting, TheDebugStateHoldsBackAllButWhatHasNoGate) {
    LaunchAsReturningPlayer({}, {"--tester"});
    BuyDiamonds();
    AnalyticsC& analytics = *GC().AnalyticsC;
    analytics.SetUserSegmentation("Colour", "plum");
    analytics.TesterFinishedChapter("Verdane_1", 1, 9, 1);
    EXPECT_THAT(Told("product"), Contains("userProperty Colour"));
    // The shop visit and the purchase come earlier in the same log, yet a single event is allowed
    // in it.
    EXPECT_THAT(Told("product"), Contains(testing::StartsWith("event ")).Times(1));
    EXPECT_THAT(Told("product"), Not(Contains(testing::StartsWith("payment"))));

    // The values go up in small and large steps: these three sums and the two story counts are
    // five calls, but only three events are expected from them, so at least two calls must send
    // nothing.
    for (const double dollars : {3.3, 3.4, 27.8})
        analytics.SendOverallUserSpent(dollars);
    for (const int stories : {3, 4}) {
        GC().DataC->Data.Stats.TotalStoriesCount = stories;
        analytics.FinishStory();
    }
    // Also shows that the purchase made above left nothing with this service.
    EXPECT_THAT(Told("attribution-1"), ElementsAre("start", "event kb3rwq", "event ya6htm", "event tr8pas"));
}

using Engagement = Journey;

TEST_F(Engagement, TheLongestOfFiveSessionsSetsTheReminder) {
    const DateTime day = DateTime::FromCivil(2026, 5, 1, 20);
    LaunchAsReturningPlayer([&](SaveLoadData& state) {
        // The size is taken before the new entry goes in, so the five sessions fall on day 0 to
        // day 4.
        for (const float seconds : {500, 30, 90, 90, 45})
            state.Stats.LastSessions.push_back(
                {day + TimeSpan::FromDays(double(state.Stats.LastSessions.size())), seconds});
    });
    EXPECT_EQ(GC().DataC->Data.Stats.LastSessions.size(), 5u);
    // The answer is the session of day 2 with its 90 seconds: not the 500 of day 0, and the
    // earlier of the two that lasted 90. The reminder is due thirty seconds before it.
    EXPECT_EQ(GC().EngagementC->CalculateBestNotificationTime(),
              day + TimeSpan::FromDays(2) - TimeSpan::FromSeconds(30));
}

TEST_F(Engagement, ThePassNeedsAReadablePeriodWithTenMinutesLeft) {
    const auto in = [this](double seconds) {
        return (clock.UtcNow() + TimeSpan::FromSeconds(seconds)).ToIso() + u'Z';
    };
    // The two values lie on either side of ten minutes, which is 600 seconds. The end is fixed
    // before the launch, so 640 leaves 40 seconds for starting up.
    for (const double left : {590, 640}) {
        EditCatalogue([&, end = in(left)](ServerStoriesJSONData& catalogue) {
            // The book with the unreadable period stands first, so finding the second one shows
            // that the first was passed over without stopping the search.
            catalogue.FDP_Books = {{"Morvaine_1", "soon", "later"}, {"Verdane_1", in(-60), end}};
        });
        LaunchAsReturningPlayer();
        EXPECT_EQ(GC().EngagementC->GetFDPBook(), left > 600 ? "Verdane_1" : "");
    }
    PressKey(Qt::Key_N);
    EXPECT_TRUE(GC().EngagementC->IsFDPActive()) << "that key is the testers'";
    // Moves the clock by the whole length of the period, so its end has passed however long the
    // launch took.
    platform().loop.Tick(640);
    EXPECT_FALSE(GC().EngagementC->IsFDPActive());
}

using CloudCopy = Journey;

TEST_F(CloudCopy, MovesAPlayerToANewPhoneAndIsNotOverwrittenByIt) {
    // Set once for the launches below, so the phones share one cloud folder while dataFolder keeps
    // their own states apart.
    arguments = {"--set=cloud.folder=" + TemporaryPath("cloud")};
    const auto upload = [this] {
        platform().loop.Tick(61);
        GC().DataC->Save();
        Wait(0.2);
    };
    dataFolder = "old phone";
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.Stats.TotalChaptersCount = 2;
        state.Currencies.Diamonds = 77;
        state.CM_Data.isAuthor = true;
    });
    // The id has to be in the state before it is uploaded, or the new phone would have none to
    // take over.
    WaitUntil("the player is registered", [this] { return GC().DataC->Data.Social_Data.userData.id != -1; });
    const int id = GC().DataC->Data.Social_Data.userData.id;
    upload();

    // This phone also saves, but cannot sign in; the copy must still be the old phone's
    // afterwards.
    dataFolder = "phone that cannot sign in";
    LaunchAsReturningPlayer({}, {"--set=cloud.available=false"});
    upload();

    dataFolder = "new phone";
    LaunchAsNewPlayer();
    // A new player has no such balance, so 77 shows that the copy has been taken over.
    WaitUntil("the copy is adopted", [this] { return GC().DataC->Diamonds >= 77; });
    WaitUntilGone("LaunchScreen");
    // The new phone now writes the copy itself, and what it adopted must still be there.
    upload();
    const SaveLoadData moved = SavedState();
    EXPECT_EQ(moved.Social_Data.userData.id, id);
    EXPECT_TRUE(moved.CM_Data.isAuthor);
    EXPECT_THAT(*ReadFile(TemporaryPath("cloud/saved-games/regularsave.json")),
                HasText(R"("isAuthor":true)"));
}

TEST_F(CloudCopy, AReadingThatFailedIsTriedAgainBeforeAnythingIsUploaded) {
    arguments = {"--set=cloud.folder=" + TemporaryPath("cloud")};
    const QString copy = TemporaryPath("cloud/saved-games/regularsave.json");
    // A folder in the copy's place cannot be read.
    ASSERT_TRUE(QDir().mkpath(copy));
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Currencies.Diamonds = 77; });
    WaitUntilGone("LaunchScreen");
    const auto save = [this] {
        platform().loop.Tick(61);
        GC().DataC->Save();
        Wait(0.2);
    };
    save();
    EXPECT_TRUE(QFileInfo(copy).isDir());
    EXPECT_TRUE(LogCapture::Contains("GPG: Error reading game"));

    // With the folder gone, the next reading finds no copy, which is an answer and no longer a
    // failure.
    ASSERT_TRUE(QDir(copy).removeRecursively());
    save();
    EXPECT_FALSE(QFile::exists(copy)) << "the first save after the failure only reads";
    save();
    ASSERT_TRUE(QFile::exists(copy)) << "the next one uploads";
    EXPECT_THAT(*ReadFile(copy), HasText(R"("Diamonds":77)"));
}

} // namespace
} // namespace fablewick
