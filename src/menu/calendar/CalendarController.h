#pragma once

#include "platform/loop/Component.h"

namespace fablewick {

class CalendarUIController;
class GameController;
struct CalendarData;
struct GiftCalendarServerData;

/// The gift calendar: one reward a day. Until Init hands it its saved record, every operation does nothing.
class CalendarController : public Component {
public:
    explicit CalendarController(GameController& gc);
    ~CalendarController() override;

    /// The saved record is shared, not copied: it must stay where it is.
    void Init(CalendarData& saved, const GiftCalendarServerData& server);
    void Adapt();

    /// The action runs when the window closes, or at once when it does not open.
    void OpenCalendarIfRewardIsAvailable(Action afterClosing);
    void ActivateIfItIsnt();
    void OpenFromTheShop();
    void OpenCalendarIfItsWaitingForStoryLoaded();
    void Open();
    /// Collects a reward that is still waiting.
    void Close();
    bool IsOpened() const;

    void GetRewardButtonHandler();
    void HelpButtonHandler();
    void ReopenBecauseRewardBecameAvailable() { Reopen(); }
    void ReopenBecauseWeNeedToResetCalendar() { Reopen(); }

    bool IsSLDataExist() const { return SLData != nullptr; }
    bool IsPushAvailable() const;
    /// Null while the calendar takes no part.
    CalendarData* GetSLData() const { return SLData; }
    /// Seconds until the next reward; 0 while none is being waited for.
    int GetTimerValue() const;

protected:
    void Update(float deltaTime) override;

private:
    void Begin();
    void TakeReplacedState();
    void Activate();
    void CheckTimerAfterLaunch(bool forcedOpening);
    void Arrive(int secondsLeft, bool forcedOpening);
    void Collect();
    void SetNextRewardTimer();
    void EndRewardCheck();
    void Reopen();

    GameController& GameC;
    const std::unique_ptr<CalendarUIController> UIC;
    CalendarData* SLData = nullptr;
    std::shared_ptr<const GiftCalendarServerData> ServerData;

    bool Initialized = false;
    bool RewardIsAvailable = false;
    bool TimerIsActive = false;
    double TimerValue = 0;

    bool WaitingForInitializatingCompleted = false;
    bool WaitingForOpeningAfterStoryLoaded = false;
    bool ReopeningIsActive = false;
    bool CalendarWasOpenedFromTheShop = false;
    bool FirstLaunchWasPassed = false;
    bool LastLaunchWasFirst = false;
    Action HandlerAfterClosing;

    bool RewardCheckingInternet = false;
    float RewardCheckingInternetTimer = 0;
};

} // namespace fablewick
