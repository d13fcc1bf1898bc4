#include "app/standins/NotificationsStandIn.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/model/ShopTypes.h"
#include "menu/calendar/CalendarController.h"
#include "menu/notifications/NotificationsController.h"
#include "story/BookController.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

/// Day n gives n + 20 diamonds.
void LaunchWithCalendar(Journey& journey, CalendarData calendar, const Callback<SaveLoadData&>& edit = {}) {
    // The catalogue is changed before the launch, so the app starts with these gifts. Gift 1
    // brings 21 diamonds and gift 28 brings 48, so a balance tells which one was paid.
    journey.EditCatalogue([](ServerStoriesJSONData& catalogue) {
        for (int count = 21; auto& gift : catalogue.CalendarData.GiftsList)
            gift = {0, count++};
    });
    journey.LaunchAsReturningPlayer([&](SaveLoadData& state) {
        state.ABTestsData = {
            {.ID = ABTestsIDE::GiftCalendarTest, .State = ABTestsState::Enabled, .Value = 1}};
        state.CalendarData = calendar;
        // Runs last, so a test can overrule anything set above.
        Run(edit, state);
    });
}

CalendarData Waiting(int day, DateTime since = {-1}) {
    return {true, true, day, 0, since.Ticks};
}

using CalendarScreens = PhoneJourney;
ON_EVERY_PHONE(CalendarScreens);

TEST_P(CalendarScreens, AGiftFliesToTheBalanceAfterTwoMissedDays) {
    LaunchAsReturningPlayer([&](SaveLoadData& state) {
        state.ABTestsData = {
            {.ID = ABTestsIDE::GiftCalendarTest, .State = ABTestsState::Enabled, .Value = 1}};
        // 51 hours are two whole days and three hours, which is shown as two days skipped.
        state.CalendarData = Waiting(8, clock.now - TimeSpan::FromHours(51));
    });
    EXPECT_EQ(Text("SkippedDaysValue"), "2");
    EXPECT_EQ(FindAll("Calendar/Lock").size(), 2u);
    Screenshot("calendar");
    Tap("HelpButton");
    Screenshot("calendar-help");
    Tap("InformationWindow/CloseButton");
    Tap("MainButton");
    WaitFor("RewardFlight");
    WaitUntilGone("RewardFlight");
    Screenshot("calendar-collected");
    EXPECT_EQ(Text("TopBlock/Diamonds/Value"), QString::number(GC().DataC->Diamonds));
    EXPECT_EQ(SavedState().CalendarData.CurrentDayN, 9);
    // With the gift collected the same button has another use: it closes the calendar and leads to
    // the shop's keys.
    Tap("MainButton");
    EXPECT_TRUE(IsShown("ShopKeysWrapper") && !IsShown("Calendar"));
}

using GiftCalendar = Journey;

TEST_F(GiftCalendar, ClosingDuringTheCheckOrTheFlightPaysOnce) {
    // The first round goes back while the check is still running, the second while the diamonds
    // are in flight. Both must end at 51, which is 30 and the 21 of day 1: neither lost nor paid
    // twice.
    for (const bool duringFlight : {false, true}) {
        LaunchWithCalendar(*this, Waiting(1));
        GC().CalendarC->GetRewardButtonHandler();
        if (duringFlight)
            WaitFor("RewardFlight");
        PressBack();
        // Long enough for a late answer or a second payment to show itself before the balance is
        // read.
        Wait(3);
        EXPECT_EQ(SavedState().Currencies.Diamonds, 51);
        EXPECT_EQ(Text("TopBlock/Diamonds/Value"), "51");
        EXPECT_FALSE(IsShown("LightLoadingScreen") || IsShown("RewardFlight"));
    }
}

TEST_F(GiftCalendar, AFailedCheckLeavesARetryAndNoSpinner) {
    LaunchWithCalendar(*this, Waiting(1));
    server.SetOnline(false);
    Tap("MainButton");
    WaitFor("NetworkErrorWindow");
    Wait(2);
    EXPECT_FALSE(IsShown("LightLoadingScreen"));
    server.SetOnline(true);
    // Trying again from the error window goes on to pay the same gift, and pays it once: 30 and 21
    // make 51.
    Tap("NetworkErrorWindow/Button");
    WaitFor("RewardFlight");
    EXPECT_EQ(GC().DataC->Diamonds, 51);
}

TEST_F(GiftCalendar, TheLastGiftStartsItAgainAndTheNextComesWhileItIsOpen) {
    LaunchWithCalendar(*this, Waiting(28));
    Tap("MainButton");
    WaitUntil("the grid starts again",
              [this] { return IsShown("Calendar") && Text("ResetDescriptionLabel").contains("28"); });
    // The last gift brings 48 diamonds on top of 30.
    EXPECT_EQ(GC().DataC->Diamonds, 78);

    // Eight seconds before the next gift is due. That has to cover the start and the opening from
    // the shop, so that the countdown is seen first and the gift then becomes available in the
    // open window.
    clock.now = DateTime{SavedState().CalendarData.NextRewardTime} - TimeSpan::FromSeconds(8);
    Restart();
    WaitForStartUp();
    EXPECT_FALSE(IsShown("Calendar"));
    GC().CalendarC->OpenFromTheShop();
    WaitFor("FooterNextRewardInCont");
    WaitFor("FooterRewardAvailableCont");
}

TEST_F(GiftCalendar, InTheFirstRunItOpensWhenABookIsLeft) {
    // An empty calendar state stands for a player who has not met the calendar yet.
    LaunchWithCalendar(*this, {});
    TapBook("Verdane_1");
    TapReadButton();
    WaitForBook();
    GC().BookC->CloseBook(true);
    WaitFor("Day1/Glow");
    // Going back does not lose the gift: the window that follows tells the player it has just been
    // received.
    PressBack();
    EXPECT_EQ(Text("InformationWindow/Text"), Localiz::G("CalendarRewardHasJustGot"));
    Wait(2);
    EXPECT_TRUE(IsShown("StartScreen"));
}

TEST_F(GiftCalendar, TheNextGiftAgreesWithItsCurrencyAndCount) {
    phone = {"es", {390, 845}};
    EditCatalogue([](ServerStoriesJSONData& catalogue) {
        // The list counts from 0, so entry 1 is the gift of day 2, the one announced after day 1
        // is collected. The three cases are one key, three diamonds and two keys: "otros" goes
        // with diamonds and "otras" with keys.
        catalogue.CalendarData.GiftsList[1] = {int(EShopSection::Keys), 1};
        catalogue.CalendarData.GiftsList[2] = {int(EShopSection::Diamonds), 3};
        catalogue.CalendarData.GiftsList[3] = {int(EShopSection::Keys), 2};
    });
    for (const auto& [day, text] :
         {std::pair(1, u"para llevarte de regalo 1"), std::pair(2, u"para llevarte de regalo otros 3"),
          std::pair(3, u"para llevarte de regalo otras 2")}) {
        // A new folder for each round, so that no round starts from what the one before has saved.
        dataFolder += u'+';
        LaunchAsReturningPlayer([day](SaveLoadData& state) {
            state.ABTestsData = {
                {.ID = ABTestsIDE::GiftCalendarTest, .State = ABTestsState::Enabled, .Value = 1}};
            state.CalendarData = Waiting(day);
        });
        Tap("MainButton");
        WaitFor("FooterNextRewardInCont");
        WaitUntilGone("RewardFlight");
        EXPECT_EQ(Text("RewardText"), text);
    }
    Screenshot("calendar-next-gift");
}

TEST_F(GiftCalendar, AShortListOfGiftsSwitchesItOff) {
    // One gift short of the 28 days. LaunchWithCalendar only fills the gifts still in the list and
    // adds none.
    EditCatalogue([](ServerStoriesJSONData& catalogue) { catalogue.CalendarData.GiftsList.resize(27); });
    LaunchWithCalendar(*this, Waiting(28));
    GC().CalendarC->OpenFromTheShop();
    Wait(1);
    EXPECT_FALSE(IsShown("Calendar"));
}

TEST_F(GiftCalendar, AGiftOfAnUnsoundAmountSwitchesItOff) {
    LaunchWithCalendar(*this, Waiting(1));
    // Shows that the calendar does open with sound gifts, so that its absence below comes from the
    // changed amount.
    EXPECT_TRUE(IsShown("Calendar"));
    // One amount would take diamonds away, the other is far too large. Either one closes the whole
    // calendar, and the balance stays at 30.
    for (const int count : {-1000, 2'000'000'000}) {
        EditCatalogue(
            [count](ServerStoriesJSONData& catalogue) { catalogue.CalendarData.GiftsList[0].Count = count; });
        Restart();
        WaitForStartUp();
        GC().CalendarC->OpenFromTheShop();
        Wait(1);
        EXPECT_FALSE(IsShown("Calendar")) << count;
        EXPECT_EQ(GC().DataC->Diamonds, 30);
        EXPECT_TRUE(LogCapture::Contains(Format("The calendar's gift 1 is left out: it brings {0}", count)));
    }
}

using ReminderScreens = PhoneJourney;
ON_PHONES(ReminderScreens, Phones[0]);

TEST_P(ReminderScreens, NeedConsentAndComeDueOnThePhone) {
    const auto planned = [this] { return Service<NotificationsStandIn>().Scheduled(); };
    LaunchWithCalendar(*this, Waiting(1),
                       [](SaveLoadData& state) { state.Stats.PlayerConfirmedPush = false; });
    const QString title = Localiz::G("HOM_NotificationTitle");
    const QString text = Localiz::G("HOM_NotificationText");
    GC().NotificationC->PlanNativeNotification(0, title, text, 3600);
    // Without the player's consent, planning does nothing at all.
    EXPECT_TRUE(planned().empty());

    GC().AskiOSPushNotificationsHandler(true);
    Tap("NotificationPermissionSheet/AllowButton");
    WaitUntil("the player has allowed them", [this] { return GC().DataC->Data.Stats.PlayerConfirmedPush; });
    // A minute ahead is the least that is planned: the reminder 60 seconds away is kept, the one
    // 59 seconds away is dropped, and so only one offer stands among the keys below.
    GC().NotificationC->PlanNativeNotification(0, title, text, 60);
    GC().NotificationC->PlanNativeNotification(1, title, "Too soon", 59);
    using testing::Key;
    EXPECT_THAT(planned(), testing::ElementsAre(Key(2), Key(3), Key(5), Key(6), Key(1000)));
    EXPECT_EQ(planned().at(2).userData.at("notification_type"), "SecondDayPush");
    // 86,400 seconds are one day, so this one comes back daily.
    EXPECT_EQ(planned().at(5).repeatSeconds, 86'400);

    // The schedule outlasts the run.
    GC().DataC->Save();
    Step();
    Restart();
    WaitForStartUp();
    ASSERT_TRUE(planned().contains(1000));
    // The limit of 80 seconds leaves room for the 60 the reminder was planned ahead. Once shown,
    // it is no longer among the planned ones.
    WaitUntil(
        "the offer's reminder shows",
        [&] { return IsShown("NotificationBanner") && Text("NotificationBanner/Text") == text; }, 80);
    Screenshot("notification");
    EXPECT_FALSE(planned().contains(1000));
}

using Reminders = Journey;

TEST_F(Reminders, TheKeysComeBackInTheVoiceOfTheBookBeingRead) {
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.Currencies.Keys = 0;
        state.Stats.PlayerConfirmedPush = true;
    });
    OpenBook("Verdane_1");
    // Plans everything anew and reads number 0, the reminder that the keys are back. "none" stands
    // for no such reminder, so a missing one fails as a plain difference of texts.
    const auto reminder = [this] {
        GC().NotificationC->UpdateAllNotifications();
        const auto& planned = Service<NotificationsStandIn>().Scheduled();
        return planned.contains(0) ? planned.at(0).text : "none";
    };
    // In a chapter under way it speaks of the book, at a chapter's end of the chapter that waits.
    EXPECT_EQ(reminder(), "Your keys are back. The lanterns in the orchard are waiting for you.");
    ReadToChapterEnd();
    EXPECT_EQ(reminder(), "Your keys are back. The axes are ready: do you remember the rhyme?");
}

TEST_F(Reminders, ABookWithoutTextsForTheKeysRemindsInTheWordsOfTheInterface) {
    phone.language = "de";
    // Renames every key ending in Push inside the book's package, so its texts are no longer
    // found. Both words have four letters, which leaves the length of the data as it was.
    ChangePackage("morvaine_1_bin", {{R"(Push":)", R"(Gone":)"}});
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.Currencies.Keys = 0;
        state.Stats.PlayerConfirmedPush = true;
    });
    OpenBook("Morvaine_1");
    GC().NotificationC->UpdateAllNotifications();
    EXPECT_EQ(Service<NotificationsStandIn>().Scheduled().at(0).text,
              "Deine Schlüssel sind zurück. Deine Geschichte wartet.");
}

} // namespace

} // namespace fablewick
