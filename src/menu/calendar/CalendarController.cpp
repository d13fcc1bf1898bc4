/*
 * Runs the gift calendar: finds out when the next reward is due, opens the window, pays the gift
 * and starts the next wait. Init hands over to Begin, and CheckTimerAfterLaunch turns the saved
 * time into seconds left for Arrive, which sets RewardIsAvailable and decides whether to open.
 * Payment goes through SetNextRewardTimer, reached from the reward button or by closing the window
 * with the gift untaken. Network answers can come late, so flags and the saved time are checked
 * again before an answer is used.
 */
#include "menu/calendar/CalendarController.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/net/ExternalController.h"
#include "core/net/TimersController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/ModuleHelper.h"
#include "menu/MenuUIController.h"
#include "menu/calendar/CalendarUIController.h"
#include "menu/notifications/NotificationsController.h"
#include "platform/Platform.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"

namespace fablewick {
namespace {

/// A check that is quicker than this shows no spinner.
constexpr float SpinnerDelay = 0.5f;

} // namespace

CalendarController::CalendarController(GameController& gc)
    : GameC(gc), UIC(std::make_unique<CalendarUIController>(gc)) {}

CalendarController::~CalendarController() = default;

void CalendarController::Init(CalendarData& saved, const GiftCalendarServerData& server) {
    // This returns before SLData is set, and a null SLData is what OpenFromTheShop, Reopen and
    // others read as a calendar that is off.
    if (std::ssize(server.GiftsList) < CalendarRules::DaysCount)
        return OwnDebug::LogErrorFormat("Calendar: switched off, the catalogue lists only {0} gifts",
                                        server.GiftsList.size());
    SLData = &saved;
    ServerData = std::make_shared<GiftCalendarServerData>(server);
    connect(GameC.DataC, &SaveLoadSystem::stateReplaced, this, &CalendarController::TakeReplacedState);
    connect(&GameC.platform.stage, &Stage::keyReleased, this, [this](int key) {
        if (key == Qt::Key_L && GameC.BuildForTesters())
            Open();
    });
    Begin();
}

void CalendarController::Begin() {
    // The first session only leaves a mark. The next one activates the calendar with
    // NextRewardTime -1, so the check goes straight to Arrive(0) and the gift of day 1 is
    // available at once.
    if (!SLData->ItsNotFirstSession) {
        SLData->ItsNotFirstSession = true;
        GameC.DataC->Save();
        return;
    }
    if (!SLData->Activated)
        Activate();
    CheckTimerAfterLaunch(false);
}

/// What was known of the old record must not pay out a reward of the new one.
void CalendarController::TakeReplacedState() {
    Initialized = RewardIsAvailable = TimerIsActive = false;
    After(0, [this] {
        Close();
        if (SLData->Activated)
            CheckTimerAfterLaunch(false);
    });
}

void CalendarController::Adapt() {
    UIC->Adapt();
}

void CalendarController::Activate() {
    *SLData = {.ItsNotFirstSession = true, .Activated = true, .CurrentDayN = 1, .NextRewardTime = -1};
    GameC.DataC->Save();
}

void CalendarController::ActivateIfItIsnt() {
    if (!SLData || SLData->Activated)
        return;
    Activate();
    // Activate has just made the first gift due, so the result of a check is set by hand; Open
    // would refuse without Initialized.
    Initialized = RewardIsAvailable = true;
    TimerIsActive = false;
    Open();
}

void CalendarController::CheckTimerAfterLaunch(bool forcedOpening) {
    if (SLData->NextRewardTime <= 0)
        return Arrive(0, forcedOpening);
    const auto answer = [this, forcedOpening, asked = SLData->NextRewardTime](bool known, int seconds) {
        // Collecting, or another check, has moved the time since: this answer would count a day twice.
        if (asked != SLData->NextRewardTime)
            return CheckTimerAfterLaunch(forcedOpening);
        if (known)
            return Arrive(seconds, forcedOpening);
        OwnDebug::LogWarning("Calendar: no network time");
        ReopeningIsActive = false;
    };
    GameC.TimersC->GetRealDiffInSeconds(SLData->NextRewardTime, Bind(this, answer), false, true);
}

void CalendarController::Arrive(int secondsLeft, bool forcedOpening) {
    RewardIsAvailable = secondsLeft <= 0;
    TimerIsActive = !RewardIsAvailable;
    TimerValue = secondsLeft;
    // A negative value is the time overdue: -90000 makes the reward available and passes 90000 to
    // SkipMissedDays. Widening before the minus keeps the lowest int from overflowing.
    CalendarRules::SkipMissedDays(*SLData, RewardIsAvailable ? -std::int64_t(secondsLeft) : 0);
    if (RewardIsAvailable)
        GameC.DataC->Save();
    else if (!forcedOpening)
        GameC.OpenHO_OfferIfItExist(3);
    Initialized = true;

    // Reopen gets its window whether or not a gift is due; a request made before initialization
    // gets it only with a gift. Both flags have to be read before the next line clears them.
    const bool awaited = ReopeningIsActive || (WaitingForInitializatingCompleted && RewardIsAvailable);
    WaitingForInitializatingCompleted = ReopeningIsActive = false;
    if (forcedOpening) {
        CalendarWasOpenedFromTheShop = true;
        Open();
    } else if (awaited && GameC.MenuUI->isLoadingScreenOpened()) {
        WaitingForOpeningAfterStoryLoaded = true;
    } else if (awaited) {
        Open();
    }
    GameC.NotificationC->UpdateAllNotifications();
}

void CalendarController::OpenCalendarIfRewardIsAvailable(Action afterClosing) {
    // If nothing is known yet, the caller goes on at once and Arrive may open the window later;
    // afterClosing has already run by then.
    WaitingForInitializatingCompleted = !Initialized;
    if (!Initialized || !RewardIsAvailable)
        return Run(afterClosing);
    HandlerAfterClosing = std::move(afterClosing);
    Open();
}

void CalendarController::OpenFromTheShop() {
    if (!SLData)
        return;
    if (!SLData->Activated)
        Activate();
    CheckTimerAfterLaunch(true);
}

void CalendarController::OpenCalendarIfItsWaitingForStoryLoaded() {
    if (!std::exchange(WaitingForOpeningAfterStoryLoaded, false))
        return;
    // Done before Open, which closes an open book through PrepareForOpeningCalendar.
    if (UIBookInfo* reader = GameC.BookC->GetBookUIC())
        reader->CheckFinalizationBuildingDialogFrag();
    Open();
}

void CalendarController::Open() {
    if (!Initialized)
        return;
    // A window already open is only rebuilt. Preparing again would find the book closed and reset
    // LastCalendarOpeningWasFromStory, and the book would not be continued.
    if (!IsOpened()) {
        GameC.MenuUI->PrepareForOpeningCalendar();
        LastLaunchWasFirst = !std::exchange(FirstLaunchWasPassed, true);
    }
    UIC->BuildAndOpen(CalendarRules::Describe(*SLData, *ServerData, RewardIsAvailable));
}

void CalendarController::Close() {
    if (!IsOpened())
        return;
    EndRewardCheck();
    // Closing with the gift untaken still pays it. SetNextRewardTimer clears RewardIsAvailable, so
    // a Collect that comes late pays nothing more.
    if (RewardIsAvailable) {
        SetNextRewardTimer();
        GameC.MenuUI->OpenInformationWindow(Localiz::G("CalendarRewardHasJustGot"));
    }
    UIC->Close();

    const bool first = std::exchange(LastLaunchWasFirst, false);
    if (std::exchange(CalendarWasOpenedFromTheShop, false)) {
        GameC.MenuUI->VisibleTopBlockPluses(true);
    } else {
        GameC.MenuUI->PrepareForClosingCalendar();
        if (first)
            GameC.OpenHO_OfferIfItExist(1);
    }
    RunOnce(HandlerAfterClosing);
}

void CalendarController::Reopen() {
    if (!SLData)
        return;
    ReopeningIsActive = true;
    Close();
    Begin();
}

bool CalendarController::IsOpened() const {
    return UIC->IsOpened();
}

void CalendarController::GetRewardButtonHandler() {
    if (!RewardIsAvailable)
        return Close();
    if (std::exchange(RewardCheckingInternet, true))
        return;
    const auto offline = [this] {
        if (!RewardCheckingInternet)
            return;
        EndRewardCheck();
        // The window's answer is ignored: Collect runs whether or not the connection came back.
        GameC.MenuUI->ShowInternetErrorWindow([this](bool) { Collect(); });
    };
    GameC.ExternalC->LightCheckInternetWrapper([this] { Collect(); }, offline, false);
}

void CalendarController::Collect() {
    EndRewardCheck();
    // Closing the window during the check has already collected it.
    if (!RewardIsAvailable || !IsOpened())
        return;
    SetNextRewardTimer();
    UIC->LaunchRewardAnimation();
}

void CalendarController::EndRewardCheck() {
    // The loading plate is shared with other features, so it is hidden only if a check was running
    // here.
    if (std::exchange(RewardCheckingInternet, false))
        GameC.MenuUI->VisibleLightLoading(false);
    RewardCheckingInternetTimer = 0;
}

void CalendarController::SetNextRewardTimer() {
    const Clock& clock = GameC.platform.clock;
    const TimeSpan offset = clock.UtcOffsetAt(clock.UtcNow());
    // Used twice: first with the device clock, so that the wait starts at once, then with network
    // time if that arrives.
    const auto startTimer = [this, offset](DateTime now) {
        const DateTime next = CalendarRules::NextRewardTime(now, offset);
        SLData->NextRewardTime = next.Ticks;
        TimerValue = (next - now).TotalSeconds();
        TimerIsActive = true;
    };

    // Copied before CurrentDayN moves on; day 1 is entry 0.
    const GiftCalendarDayServerData CurrentReward = ServerData->GiftsList[SLData->CurrentDayN - 1];
    const auto amountOf = [&](EShopSection type) {
        return CurrentReward.Type == int(type) ? CurrentReward.Count : 0;
    };
    RewardIsAvailable = false;
    GameC.DataC->SaveTogether([&] {
        ++SLData->CurrentDayN;
        if (CalendarRules::RestartIfOver(*SLData))
            UIC->SetResetCalendarAfterRewardAnimFinished();
        startTimer(clock.UtcNow());
        ModuleHelper::AddHardCurrencies(amountOf(EShopSection::Diamonds), amountOf(EShopSection::Keys));
    });

    GameC.TimersC->GetRealUTCTime(Bind(this, [this, startTimer](std::int64_t ticks) {
        // With no network time the device's reckoning stays in place. Initialized turns false when
        // the saved state is replaced, and an old answer must not be written into the new record.
        if (ticks <= 0 || !Initialized)
            return;
        startTimer({ticks});
        OwnDebug::Log("Calendar: next reward time utc was set");
        GameC.DataC->Save();
    }));
    GameC.NotificationC->UpdateAllNotifications();
}

void CalendarController::HelpButtonHandler() {
    GameC.MenuUI->OpenInformationWindow(Localiz::G("CalendarHelpButtonInfo"),
                                        Localiz::G("CalendarHelpButtonInfoCloseButton"));
}

bool CalendarController::IsPushAvailable() const {
    // A calendar not yet activated counts as having a gift, since activation makes the first one
    // due.
    return SLData && (!SLData->Activated || (Initialized && RewardIsAvailable));
}

int CalendarController::GetTimerValue() const {
    // Rounded up, so 0.2 seconds left still reads as 1 and 0 means that no wait is running.
    return TimerIsActive ? int(std::ceil(TimerValue)) : 0;
}

void CalendarController::Update(float deltaTime) {
    if (TimerIsActive && (TimerValue -= deltaTime) <= 0) {
        TimerIsActive = false;
        if (IsOpened())
            ReopenBecauseRewardBecameAvailable();
    }
    // With frames of 0.2 seconds the sum passes 0.5 on the third, and the plate is shown. The
    // count then starts over, so a long check asks for the plate again at the same interval.
    if (RewardCheckingInternet && (RewardCheckingInternetTimer += deltaTime) > SpinnerDelay) {
        RewardCheckingInternetTimer = 0;
        GameC.MenuUI->VisibleLightLoading(true);
    }
}

} // namespace fablewick
