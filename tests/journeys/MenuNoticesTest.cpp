/*
 * Walks a returning player through the menu's notices, the end of a single-book edition and the
 * day pass. Each test shapes the catalogue or the saved state before the launch, since the windows
 * shown at the start depend on them. It then taps through the screen and compares the outcome with
 * the saved state, the last opened address or what is still shown.
 */
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "menu/MenuUIController.h"
#include "menu/daypass/FDP_UI_Controller.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

using NoticeScreens = PhoneJourney;
ON_EVERY_PHONE(NoticeScreens);

TEST_P(NoticeScreens, EachFitsAndRecordsItsAnswer) {
    // The slashes and the question mark are there to be escaped: the last check of this test wants
    // "id1%2F..%2Fx%3Fy", so that the whole id stays one segment of the address.
    EditCatalogue([](ServerStoriesJSONData& catalogue) { catalogue.iOSMoveToAnotherBuild = "id1/../x?y"; });
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.VIPSubscriptionState = true;
        state.Stats.UserHasReadVIPChanges = false;
    });
    MenuUIController& menu = *GC().MenuUI;
    Screenshot("notice-vip");
    Tap("VIPChangesWindow/AcceptButton");
    EXPECT_TRUE(SavedState().Stats.UserHasReadVIPChanges);

    menu.ShowSocialNetworksWindow();
    Screenshot("notice-community");
    Tap("NoticesCanvas/FBButton");
    Tap("CloseButtonBig");
    // The same button is tapped on a second visit, yet the total is 40: the 30 diamonds of a
    // returning player and one reward of 10. The wait gives a second reward time to show up.
    menu.ShowSocialNetworksWindow();
    Tap("NoticesCanvas/FBButton");
    Wait(1);
    EXPECT_EQ(GC().DataC->Diamonds, 40);

    menu.OpenRateAndroidWindow();
    Tap("AskWindow/ConfirmButton");
    EXPECT_EQ(openedAddresses.last(), "market://details?id=com.quorvane.fablewick");

    menu.OpenAskGenderWindow(true);
    Screenshot("notice-gender");
    Tap("MaleButton");
    EXPECT_EQ(SavedState().Stats.PlayerGender, "male");

    menu.OpeniOSAskNotificationsWindow(
        Localiz::G("AskAboutPushGenericPattern", {Localiz::G("AskAboutPushText1")}));
    Screenshot("notice-push");
    Tap("AskiOSNotificationsWindow/CancelButton");
    EXPECT_FALSE(menu.LockEscapeHandlerState);

    menu.OpenIOSMoveFromOldBuildWindow();
    Screenshot("notice-paste");
    Tap("CloseWindow");
    menu.OpenIOSMoveToAnotheBuildWindow(2);
    Screenshot("notice-move");
    Tap("LaterButton");
    menu.OpenIOSMoveToAnotheBuildWindow(1);
    EXPECT_FALSE(IsShown("LaterButton"));
    Tap("DownloadButton");
    EXPECT_THAT(openedAddresses.last(), HasText("/apps/id1%2F..%2Fx%3Fy"));
}

TEST_P(NoticeScreens, ASingleBookEditionEndsAtTheLibraryOrStartsAgain) {
    LaunchAsReturningPlayer(
        [](SaveLoadData& state) {
            ReadUpTo(state, "Verdane_1", 3).Finished = true;
            state.Stats.LastOpenedStoryID = "Verdane_1";
        },
        {"--app-id=com.quorvane.fablewicksep.Verdane_1"});
    Screenshot("separate-end");
    Tap("DownloadButton");
    EXPECT_THAT(openedAddresses.last(),
                HasText("?id=com.quorvane.fablewick&referrer=utm_source%3Dsep_Verdane_1"));
    // The chapter's download has to hang before the relaunch is tapped, or the loading screen
    // could be gone before its picture is taken.
    server.web.Stall("verdane_1_chapter");
    Tap("RelaunchStoryButton");
    WaitFor("FreeVersionBanner");
    Screenshot("separate-loading");
    EXPECT_FALSE(GC().DataC->IsBookFinished("Verdane_1"));
}

TEST_P(NoticeScreens, TheDayPassCountsDownAndLeavesNothingBehind) {
    EditCatalogue([now = clock.now](ServerStoriesJSONData& catalogue) {
        const auto at = [now](int seconds) {
            return (now + TimeSpan::FromSeconds(seconds)).ToString("yyyy-MM-ddTHH:mm:ss") + u'Z';
        };
        // Whatever the start takes, within a few seconds.
        catalogue.FDP_Books = {{"Verdane_1", at(-600), at(655)}};
    });
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.Stats.TotalChaptersCount = 10;
        ReadUpTo(state, "Verdane_1", 1);
    });
    // The pass ends 655 seconds after the clock was read, which is 10:55. Matching just "10 : 5"
    // allows the start up to five seconds, down to 10:50.
    EXPECT_THAT(Text("WelcomeFDPWindow/TimerNumber"), HasText("10 : 5"));
    Screenshot("daypass-welcome");
    Tap("WelcomeFDPWindow/ContinueButton");
    GC().MenuUI->FDP_UI->CreateFDPEndChapterWindow(WaitFor("Slider"));
    Screenshot("daypass-menu");
    TapBook("Verdane_1");
    EXPECT_TRUE(IsShown("StartChapterButtonFree"));
    // 660 is more than the 655 seconds that the pass had at most, so both its frame and the
    // chapter-end window hung on the slider must go.
    platform().loop.Tick(660);
    WaitUntilGone("FDP_Frame", 3);
    EXPECT_FALSE(IsShown("FDP_EncChapterWindow"));
}

} // namespace

} // namespace fablewick
