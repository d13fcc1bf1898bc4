#pragma once

#include "core/widgets/View.h"
#include "menu/calendar/DiamondsLauncher.h"
#include "menu/calendar/model/CalendarRules.h"

namespace fablewick {

class GameController;

/// The gift calendar's window.
class CalendarUIController : public Component {
    Q_OBJECT

public:
    explicit CalendarUIController(GameController& gc);

    void Adapt();
    void BuildAndOpen(CalendarUIInfo info);
    /// Also ends a running flight and its count-up.
    void Close();
    bool IsOpened() const { return RootGO.IsOpen(); }

    /// The waiting reward has just been credited.
    void LaunchRewardAnimation();
    void SetResetCalendarAfterRewardAnimFinished() { ResetCalendarAfterNextReward = true; }

    Q_INVOKABLE void MainButtonHandler();
    Q_INVOKABLE void HelpButtonHandler();

private:
    void BuildGrids();
    void FillCell(const Node& cell, const CalendarDayData& day) const;
    void ShowResetLine();
    void ShowMainState(bool rewardWaits);
    void ShowCountdown(const CalendarDayData& NextRewardInfo);
    Routine CountDown();
    void FinishRewardAnimation();

    GameController& GC;
    View RootGO{"Calendar", Layer::MenuScreens, this};
    DiamondsLauncher RewardAnimator;
    CalendarUIInfo info_;
    std::vector<Node*> TempGOs;
    /// The cell of the reward that waits, or that was collected in this opening.
    Node* rewardCell_ = nullptr;
    /// The button ignores taps while this runs, so that a double tap does not close the window.
    RoutineHandle buttonPause_;
    qreal GridScaleK = 1;
    bool ResetCalendarAfterNextReward = false;
};

} // namespace fablewick
