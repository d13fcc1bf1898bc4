#include "app/standins/NotificationsStandIn.h"
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

class Prompts : public PhoneJourney {
protected:
    // Gives the running game's own statistics, so a write through it takes effect at once.
    // SavedState() is used instead where a test must see what was stored.
    UserStats& Stats() const { return GC().DataC->Data.Stats; }
};
ON_EVERY_PHONE(Prompts);

TEST_P(Prompts, AreAskedWhenDueAndRewardOnce) {
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        catalogue.AB_AskRateWindowChapterN = 0;
        catalogue.socialData = {};
    });
    LaunchAsReturningPlayer(
        [](SaveLoadData& state) {
            state.VIPSubscriptionState = true;
            state.Stats.UserHasReadVIPChanges = false;
        },
        {"--platform=ios"});
    Tap("VIPChangesWindow/AcceptButton");
    EXPECT_TRUE(SavedState().Stats.UserHasReadVIPChanges);

    // Both counters get the same number, and the rating is tried before the social question. At 2
    // no social question has been shown, at 4 it comes without the rating, at 5 the rating comes,
    // and at 6 neither returns.
    const auto endChapter = [this](int chapters) {
        Stats().ChaptersFromAskRate = Stats().ChaptersFromAskSocial = chapters;
        GC().AskAboutRateTrigger();
        GC().AskAboutSocialTrigger();
    };
    endChapter(2);
    EXPECT_FALSE(Stats().PlayerWasShownSocial);
    endChapter(4);
    EXPECT_FALSE(IsShown("AskWindow"));
    Tap("NoticesCanvas/FBButton");
    Tap("InformationWindow/CloseButton");
    // Asks for the reward again after the button has been used: 30 diamonds and one reward of 10
    // make 40, not 50.
    GC().GiveRewardForSocialNetworks();
    EXPECT_EQ(SavedState().Currencies.Diamonds, 40);

    endChapter(5);
    Screenshot("rate-ios");
    Tap("AskWindow/CancelButton");
    endChapter(6);
    EXPECT_FALSE(IsShown("AskWindow") || IsShown("NoticesCanvas/FBButton"));

    GC().AskAboutPushTrigger(AskAboutPushTypeE::RestoringDiamonds);
    Screenshot("ask-notifications");
    Tap("AskiOSNotificationsWindow/ConfirmButton");
    EXPECT_EQ(Text("InformationWindow/Text"), Localiz::G("SocialNetworkResult"));
    EXPECT_EQ(SavedState().Currencies.Diamonds, 50);
    // Once notifications are accepted, a different reason must not bring the question back. The 50
    // diamonds above are the earlier 40 and 10 for the consent.
    GC().AskAboutPushTrigger(AskAboutPushTypeE::NewBooks);
    EXPECT_FALSE(IsShown("AskiOSNotificationsWindow"));

    GC().ChooseGenderHandler("female");
    Screenshot("gender-explanation");
    EXPECT_EQ(SavedState().Stats.PlayerGender, "female");
}

class NotificationConsent : public PhoneJourney {
protected:
    const std::map<int, LocalNotification>& Planned() { return Service<NotificationsStandIn>().Scheduled(); }
    /// What the chapter-end window asks a player who has run out of keys.
    void AskAtChapterEnd() {
        GC().AskAboutPushTrigger(AskAboutPushTypeE::RestoringKeys);
        Tap("AskiOSNotificationsWindow/ConfirmButton");
    }
};
ON_PHONES(NotificationConsent, Phones[3], Phones[4]);

TEST_P(NotificationConsent, OnAndroidTheAppAndThenThePhoneAsk) {
    LaunchAsReturningPlayer();
    GC().AskAboutPushTrigger(AskAboutPushTypeE::RestoringKeys);
    WaitFor("AskiOSNotificationsWindow");
    Screenshot("ask-notifications-android");
    Tap("AskiOSNotificationsWindow/ConfirmButton");
    WaitFor("NotificationPermissionSheet");
    Screenshot("notification-permission");
    Tap("NotificationPermissionSheet/AllowButton");
    // The plan is made after the phone's sheet is answered, so the test waits for it before it
    // reads the consent.
    WaitUntil("the reminders are planned", [this] { return Planned().contains(2); });
    EXPECT_TRUE(GC().DataC->Data.Stats.PlayerConfirmedPush);
    DismissMessage(Localiz::G("SocialNetworkResult"));
    EXPECT_EQ(SavedState().Currencies.Diamonds, 40);

    // Refused by the phone, nothing is planned and the question may come again.
    dataFolder = "refused";
    // The folder was changed first, so this launch does not find the consent that the first player
    // gave.
    LaunchAsReturningPlayer();
    AskAtChapterEnd();
    Tap("NotificationPermissionSheet/DenyButton");
    // Leaves time for a plan that is made late; an immediate look would find the plan empty in any
    // case.
    Wait(6);
    EXPECT_TRUE(Planned().empty());
    EXPECT_FALSE(GC().DataC->Data.Stats.PlayerConfirmedPush);
    EXPECT_FALSE(Service<NotificationsStandIn>().IsAllowed());
    GC().AskAboutPushTrigger(AskAboutPushTypeE::NewBooks);
    WaitFor("AskiOSNotificationsWindow");
}

TEST_P(NotificationConsent, GivenInTheSmallHoursPlansNothingInThePast) {
    // Half past one in the night, local time, forty minutes after the longest stay began.
    clock.now = DateTime::FromCivil(2026, 12, 31, 1, 30) - clock.offset;
    const DateTime localNow = clock.ToLocal(clock.now);
    LaunchAsReturningPlayer(
        [&](SaveLoadData& state) {
            state.ABTestsData.push_back({ABTestsIDE::EngagementControllerNotifs, ABTestsState::Constant, 1});
            // The stay began at 00:50 local time, which has already passed at 01:30. A reminder
            // put at that hour of the same day would lie in the past.
            state.Stats.LastSessions = {{localNow - TimeSpan::FromMinutes(40), 2000}};
        },
        {"--platform=ios"});
    AskAtChapterEnd();
    Wait(2);
    EXPECT_FALSE(IsShown("NotificationBanner"));
    ASSERT_TRUE(Planned().contains(2) && Planned().contains(3));
    for (const auto& [id, notice] : Planned())
        EXPECT_GT(notice.time, localNow) << id;
    // The two reminders keep the same hour on consecutive days, so moving the first one must move
    // the second with it.
    EXPECT_EQ(Planned().at(3).time - Planned().at(2).time, TimeSpan::FromDays(1));
}

} // namespace
} // namespace fablewick
