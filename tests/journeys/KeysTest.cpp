/*
 * Checks how keys return with time, how videos shorten the wait and how a bought pack ends it. The
 * fixture starts a player with a given number of keys and reads the time left in whole minutes.
 * The tests then move the device's clock, the server's clock or the connection and look at the
 * keys and the timer block.
 */
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/keys/KeysController.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

class Keys : public Journey {
protected:
    void LaunchWithKeys(int keys, const Callback<SaveLoadData&>& edit = {}) {
        LaunchAsReturningPlayer([&](SaveLoadData& state) {
            state.Currencies.Keys = keys;
            // The qualified name is needed: inside the fixture a plain Run would find the member
            // of testing::Test.
            fablewick::Run(edit, state);
        });
        Wait(2);
    }
    /// To the nearest; -1 while no period runs.
    int MinutesLeft() const {
        // Half a minute is added before the division, so the seconds a test spends waiting do not
        // show: 5390 seconds give 5420 / 60 = 90.
        return GC().KeysC->IsKeysRecovering() ? (GC().KeysC->GetLocalKeysTimer() + 30) / 60 : -1;
    }
    void CutTheWait() {
        Tap("KeysTimerBlock/ReduceButton");
        Tap("Advert/CloseButton");
    }
};

using KeysScreens = OnPhones<Keys>;
ON_PHONES(KeysScreens, Phones[0]);

TEST_F(Keys, RecoverWhileTheApplicationIsClosed) {
    // A key takes 120 minutes, or 60 for a VIP, and recovery stops at two keys. After 150 minutes
    // one key has come and 240 - 150 = 90 remain; a VIP away for 70 has 120 - 70 = 50 left.
    const struct {
        int keys;
        bool vip;
        int minutesAway;
        int keysAfter;
        int minutesLeft;
    } cases[] = {{0, false, 100, 0, 20},
                 {0, false, 150, 1, 90},
                 {0, false, 300, 2, -1},
                 {1, false, 9000, 2, -1},
                 {0, true, 70, 1, 50}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.minutesAway);
        LaunchWithKeys(one.keys, [&](SaveLoadData& state) { state.VIPSubscriptionState = one.vip; });
        Quit();
        clock.Advance(TimeSpan::FromMinutes(one.minutesAway));
        Restart();
        WaitForStartUp();
        Wait(3);
        EXPECT_EQ(SavedState().Currencies.Keys, one.keysAfter);
        EXPECT_EQ(MinutesLeft(), one.minutesLeft);
        EXPECT_EQ(IsShown("KeysTimerBlock"), one.keysAfter < 2);
    }
}

TEST_F(Keys, ComeOnlyWhenNetworkTimeSaysSo) {
    LaunchWithKeys(0);
    server.SetOnline(false);
    clock.Advance(TimeSpan::FromHours(3));
    Wait(12);
    EXPECT_EQ(GC().DataC->Keys, 0);

    // Only the device's clock had been put forward.
    server.clockOffset = -TimeSpan::FromHours(3);
    server.SetOnline(true);
    // More than 100 minutes left means that a nearly full period of 120 runs anew, and the three
    // hours on the device counted for nothing.
    WaitUntil("the period is anchored again", [&] { return MinutesLeft() > 100; });
    EXPECT_EQ(GC().DataC->Keys, 0);

    clock.Advance(TimeSpan::FromHours(2));
    WaitUntil("the key is granted", [&] { return GC().DataC->Keys == 1; });
}

TEST_P(KeysScreens, FourVideosCutTheWaitAndThenAPackIsOffered) {
    LaunchWithKeys(0);
    // A video takes off 45 minutes: 120, 75, 30. The third exceeds the rest by 15, so a key comes
    // and the next period starts at 120 - 15 = 105.
    for (const int minutes : {75, 30, 105, 60}) {
        CutTheWait();
        DismissMessage(Localiz::G(minutes == 105 ? "ReduceTicketWaitingResultOneTicket"
                                                 : "ReduceTicketWaitingResultReducing"));
        Wait(2);
        EXPECT_EQ(MinutesLeft(), minutes);
    }
    EXPECT_EQ(GC().DataC->Keys, 1);
    Screenshot("keys-timer");

    Tap("KeysTimerBlock/ReduceButton");
    EXPECT_THAT(Text("ReduceWaitingWindow/Text"),
                HasText(QString(phone.language) == "en" ? "$2.49" : "2,49\u00A0$"));
    Screenshot("keys-limit");
    Tap("ReduceWaitingWindow/HandlerButton");
    Pay();
    DismissMessage(Localiz::G("SuccessfulPurchaseText"));
    // The pack adds five to the one key recovered. Bought keys may exceed the two at which
    // recovery stops.
    EXPECT_EQ(SavedState().Currencies.Keys, 6);
    EXPECT_FALSE(IsShown("ReduceWaitingWindow") || IsShown("KeysTimerBlock"));
}

TEST_F(Keys, AVideoThatOutlastsThePeriodChangesNothing) {
    LaunchWithKeys(1);
    Tap("KeysTimerBlock/ReduceButton");
    WaitFor("Advert");
    // The clock must not jump under a request for the time.
    WaitUntil("the time is known", [this] { return !platform().loop.IsAwaitingOutside(); });
    clock.Advance(TimeSpan::FromHours(5));
    WatchAdvert();
    WaitUntilGone("LightLoadingScreen");
    EXPECT_FALSE(IsShown("InformationWindow"));
    EXPECT_EQ(GC().DataC->Keys, 2);
    // The period ended by itself during the video, so the video must not use up one of the day's
    // reductions.
    EXPECT_EQ(GC().DataC->Data.AdData.ReduceKeysWaiting_DayCount, 0);
    EXPECT_EQ(GC().KeysC->GetKD().RecoveringNextKeyFinishTimer, -1);
}

} // namespace
} // namespace fablewick
