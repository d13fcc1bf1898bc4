/*
 * Plays chapters to their end or to a choice and checks which window is on the screen at each
 * step. The saved state is edited before the launch so that several questions or offers fall due
 * together, and each test then closes the front window and waits for the next. The checks that a
 * window is not shown matter as much as the waits, because a wait alone would also pass if two
 * windows came at once. The screens of the story itself do not count as windows in front.
 */
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/SaveLoadSystem.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "platform/scene/Stage.h"
#include "social/Social_Module.h"
#include "social/windows/Social_UIController.h"
#include "story/BookController.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

/// Windows that come on their own show one at a time, each once the one in front has closed.
class WindowTurns : public Journey {
protected:
    QStringList Front() const { return platform().stage.Windows().Front(); }

    /// The start offer's window is made five seconds after the line that brings it.
    void BringStartOffer() {
        // Spending a diamond comes first, since the phrases counted next are those that follow a
        // first spending.
        GC().DataC->ChangeCurrencies(-1, 0, true);
        for (int line = 0; line < 8; ++line)
            GC().HO_ModuleC->FirstSpending_IncreasePhrasesCount();
        ASSERT_TRUE(GC().DataC->Data.HOM_Data.IsOfferActive);
        // One second longer than the delay of the window, so a test that finds no offer after this
        // knows that it is being held back and is not merely late.
        Wait(6);
    }
};

using WindowTurnsScreens = OnPhones<WindowTurns>;
ON_PHONES(WindowTurnsScreens, Phones[0]);

TEST_P(WindowTurnsScreens, TheQuestionsOfAChapterEndWaitForItAndForEachOther) {
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        catalogue.AB_AskRateWindowChapterN = 1;
        catalogue.socialData = {};
    });
    LaunchAsReturningPlayer(
        [](SaveLoadData& state) {
            // These values make three questions due at the same chapter end: notifications, rating
            // and the social page.
            state.Currencies.Keys = 0;
            state.Stats.PlayerConfirmedPush = false;
            state.Stats.PlayerConfirmedRate = false;
            state.Stats.ChaptersFromAskRate = 4;
            state.Stats.ChaptersFromAskSocial = 4;
            state.Stats.PlayerWasShownSocial = false;
        },
        {"--platform=ios"});
    OpenBook("Verdane_1");
    EXPECT_EQ(Front(), QStringList()) << "a line of the story is no window";
    GC().BookC->EndCurrentChapter();
    // Gives a question that does not wait its turn the time to appear over the chapter's end.
    Wait(1);
    Screenshot("turns-chapter-end");
    EXPECT_TRUE(IsShown("EndChapterWindow"));
    for (const char* waiting : {"AskiOSNotificationsWindow", "AskWindow", "NoticesCanvas/FBButton"})
        EXPECT_FALSE(IsShown(waiting)) << waiting;

    // From here each window is closed in turn, and the next must come without any further step of
    // the story.
    Tap("EndChapterWindow/SmallButtonLeft/Button");
    WaitFor("AskiOSNotificationsWindow");
    EXPECT_FALSE(IsShown("AskWindow"));
    Tap("AskiOSNotificationsWindow/CancelButton");
    WaitFor("AskWindow");
    EXPECT_FALSE(IsShown("NoticesCanvas/FBButton"));
    Tap("AskWindow/CancelButton");
    WaitFor("NoticesCanvas/FBButton");
    Tap("NoticesCanvas/CloseButton");
    // Time for a second question about notifications to come, if one were still queued.
    Wait(1);
    EXPECT_EQ(Front(), QStringList());
    EXPECT_FALSE(IsShown("AskiOSNotificationsWindow")) << "asked once for the two reasons";
}

TEST_F(WindowTurns, AQuestionOfTheChapterEndWaitsUntilTheNextChapterIsOnTheScreen) {
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        catalogue.AB_AskRateWindowChapterN = 1;
        catalogue.socialData = {};
    });
    LaunchAsReturningPlayer(
        [](SaveLoadData& state) {
            state.Stats.PlayerConfirmedRate = false;
            state.Stats.ChaptersFromAskRate = 4;
        },
        {"--platform=ios"});
    OpenBook("Verdane_1");
    GC().BookC->EndCurrentChapter();
    Tap("EndChapterWindow/ContinueButtonRight/Button");
    bool onTheWay = false;
    WaitUntil("the question", [&] {
        // Gathered with |= at each look, so an early sighting is not lost. The wait ends at the
        // first look that finds the question, and that same look tells whether a screen of the
        // passage was still up.
        onTheWay |= IsShown("AskWindow") && (IsShown("SponsorScreen") || IsShown("LoadingScreen"));
        return IsShown("AskWindow");
    });
    EXPECT_FALSE(onTheWay) << "the sponsor and the loading screen come first";
    // Here the flag tells that the book is open, so the question stands in front of the next
    // chapter and not of the main menu.
    EXPECT_TRUE(GC().BookC->IsOpeningRightNow);
}

TEST_F(WindowTurns, TheStartOfferWaitsForTheChoiceAndForTheRewardInFront) {
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.HOM_Data.CondifID = "standard"; });
    OpenBook("Verdane_1");
    ReadToChoice();
    BringStartOffer();
    // The offer is active and its delay has passed, so the open choice is what holds it back.
    EXPECT_FALSE(IsShown("StartOfferWindow"));
    Choose(0);
    WaitFor("StartOfferWindow");
    Tap("StartOfferWindow/CloseButton");
    GC().BookC->EndCurrentChapter();
    ContinueToNextChapter();
    EXPECT_EQ(Front(), QStringList()) << "nothing stays in front of the next chapter";

    // A new player, at the main menu, with a reward in front.
    dataFolder = "second";
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.HOM_Data.CondifID = "standard"; });
    // The reward must be in front before the offer falls due, or there would be nothing for the
    // offer to wait for.
    GC().Social_ModuleC->UIController().ShowRewards(
        {{0, RewardType::OwnStory, {.diamonds = 5, .tickets = 1}}});
    BringStartOffer();
    EXPECT_TRUE(IsShown("SocialRewardWindow"));
    EXPECT_FALSE(IsShown("StartOfferWindow"));
    Tap("TakeButton");
    WaitFor("StartOfferWindow");
    EXPECT_FALSE(IsShown("SocialRewardWindow"));
}

} // namespace
} // namespace fablewick
