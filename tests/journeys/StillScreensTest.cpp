// A screen on which nothing moves draws no frames, whatever goes on beneath it.

#include "menu/calendar/CalendarController.h"
#include "platform/base/Format.h"
#include "platform/media/Sprite.h"
#include "platform/scene/Button.h"
#include "tests/support/journey/ChatJourney.h"

namespace fablewick {
namespace {

/// The frame times at which the window drew, while it lives.
class FramesDrawn {
public:
    explicit FramesDrawn(const QQuickWindow& window) {
        connection_ = QObject::connect(&window, &QQuickWindow::frameSwapped,
                                       [this] { times_.push_back(FrameLoop::Current().Time()); });
    }
    ~FramesDrawn() { QObject::disconnect(connection_); }
    Q_DISABLE_COPY_MOVE(FramesDrawn)

    int Count() const { return int(times_.size()); }

    /// Runs of frames with no more than a fifth of a second between two of them, as (first, last).
    std::vector<std::pair<double, double>> Bursts() const {
        std::vector<std::pair<double, double>> bursts;
        for (const double time : times_) {
            if (bursts.empty() || time - bursts.back().second > 0.2)
                bursts.emplace_back(time, time);
            bursts.back().second = time;
        }
        return bursts;
    }

    friend std::ostream& operator<<(std::ostream& out, const FramesDrawn& frames) {
        out << "frames drawn from (s):";
        for (const auto& [first, last] : frames.Bursts())
            out << ' ' << first << " to " << last;
        return out;
    }

private:
    std::vector<double> times_;
    QMetaObject::Connection connection_;
};

/// Until every reply from outside is in and what it brought has been drawn.
void Settle(Journey& journey) {
    journey.WaitUntil("every reply is in", [] { return !FrameLoop::Current().IsAwaitingOutside(); });
    journey.Wait(2);
}

/// A player whose slider turns by itself, with a gift waiting on the calendar.
void LaunchWithAGiftWaiting(Journey& journey) {
    journey.LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.ABTestsData = {
            {.ID = ABTestsIDE::GiftCalendarTest, .State = ABTestsState::Enabled, .Value = 1}};
        state.CalendarData = {true, true, 1, 0, -1};
    });
}

using StillScreens = Journey;

TEST_F(StillScreens, TheCalendarOverTheTurningSliderDrawsOnlyItsCountdown) {
    LaunchWithAGiftWaiting(*this);
    WaitFor("Day1/Glow");
    Settle(*this);
    {
        const FramesDrawn frames(platform().stage);
        Wait(6);
        EXPECT_EQ(frames.Count(), 0) << "with the gift waiting";
    }

    Tap("MainButton");
    WaitFor("RewardFlight");
    WaitUntilGone("RewardFlight");
    Settle(*this);
    const FramesDrawn frames(platform().stage);
    Wait(6);
    EXPECT_LE(frames.Count(), 6) << "with the seconds counting down";
}

/// What turns by itself draws its turns, each of which takes half a second and comes 2.5 s after the
/// last, and nothing in between.
void ExpectOnlyTurns(Journey& journey) {
    // The menu's day pass counts down in whole minutes, whose turn would draw a frame of its own: the window
    // starts just after one.
    const std::int64_t now = journey.clock.now.UnixSeconds();
    journey.clock.now = DateTime::FromUnixSeconds(now - now % 60 + 60 + 5);
    Settle(journey);
    const FramesDrawn frames(journey.platform().stage);
    journey.Wait(10);
    const auto turns = frames.Bursts();
    EXPECT_GE(turns.size(), 3u) << frames;
    EXPECT_LE(turns.size(), 4u) << frames;
    // A frame or two either side of the half second, which a loaded machine may add.
    for (const auto& [first, last] : turns)
        EXPECT_LE(last - first, 0.7) << frames;
}

TEST_F(StillScreens, TheMenuAndTheVIPWindowDrawOnlyTheirTurns) {
    LaunchAsReturningPlayer();
    ExpectOnlyTurns(*this);
    OpenShop();
    Tap("PremiumIcon");
    WaitFor("VIPWindow");
    ExpectOnlyTurns(*this);
}

TEST_F(StillScreens, AStoryLineDrawsNothing) {
    LaunchAsReturningPlayer({}, WithoutAds);
    OpenBook("Verdane_1");
    Settle(*this);
    const FramesDrawn frames(platform().stage);
    Wait(5);
    EXPECT_EQ(frames.Count(), 0);
}

/// A screen on which nothing moves once it is up, and the steps that lead to it.
struct StillScreen {
    const char* name;
    void (*open)(ChatJourney& journey);
};

void OpenChatStory(ChatJourney& journey) {
    journey.LaunchAsAuthor();
    journey.Tap("LibraryButton");
    journey.Tap(Format("Poster{0}", 2));
    journey.WaitUntil("the story can be read", [&] {
        return journey.IsShown("ReadButton") && journey.Get<Button>("ReadButton").IsInteractable();
    });
}

const StillScreen Screens[] = {
    {"TheLaunchScreenAskingForConsent",
     [](ChatJourney& j) {
         j.Launch();
         j.WaitFor("SocialPolicyWindow/ContinueButton");
     }},
    {"TheLaunchScreenWithoutANetwork",
     [](ChatJourney& j) {
         j.PrepareReturningPlayer();
         j.server.SetOnline(false);
         j.Launch();
         j.WaitUntil("the check has ended",
                     [&] { return j.Get<Button>("NetworkErrorWindow/Button").IsInteractable(); });
     }},
    {"TheShop",
     [](ChatJourney& j) {
         j.LaunchAsReturningPlayer();
         j.OpenShop();
     }},
    {"TheWindowBeforeReading",
     [](ChatJourney& j) {
         j.LaunchAsReturningPlayer();
         j.TapBook("Verdane_1");
     }},
    {"TheSettings",
     [](ChatJourney& j) {
         j.LaunchAsReturningPlayer();
         j.Tap("SettingsIcon");
         j.WaitFor("MusicSwithcer");
     }},
    {"TheProfile",
     [](ChatJourney& j) {
         j.LaunchAsAuthor();
         j.Tap("AccountTypeButton");
         j.WaitFor("SocialProfileWindow");
     }},
    {"TheChatLibrary",
     [](ChatJourney& j) {
         j.LaunchAsAuthor();
         j.Tap("LibraryButton");
         j.WaitFor(Format("Poster{0}/Image", 2));
     }},
    {"TheChatStorysPage", OpenChatStory},
    {"TheChatReader",
     [](ChatJourney& j) {
         OpenChatStory(j);
         j.Tap("ReadButton");
         j.WaitFor("Message0");
     }},
    {"TheConstructor",
     [](ChatJourney& j) {
         j.LaunchAsAuthor();
         int story = 0;
         j.Chat().Socket.CreateStory(1, "The Night Bus", "", "en", Sprite::Builtin("chat/default_hero_image"),
                                     {&j.Chat(), [&story](int id) { story = id; }, {}});
         j.WaitUntil("the story exists", [&] { return story != 0; });
         j.Chat().OpenConstuctor(story, 1);
         j.WaitForConstructor();
     }},
};

class StillScreenTest : public ChatJourney, public testing::WithParamInterface<StillScreen> {};
INSTANTIATE_TEST_SUITE_P(, StillScreenTest, testing::ValuesIn(Screens),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(StillScreenTest, DrawsNothingOnceItIsUp) {
    GetParam().open(*this);
    Settle(*this);
    Screenshot(QString("still-") + GetParam().name);
    const FramesDrawn frames(platform().stage);
    Wait(6);
    // A countdown in minutes on the menu behind a window may turn once; a turn of the slider is 30 frames.
    EXPECT_LE(frames.Count(), 2) << frames;
}

} // namespace
} // namespace fablewick
