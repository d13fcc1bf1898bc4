#include "menu/calendar/CalendarController.h"
namespace fablewick {
class CalendarUIController {};
CalendarController::CalendarController(GameController& gc) : GameC(gc) {}
CalendarController::~CalendarController() = default;
void CalendarController::Reopen() {}
void CalendarController::Init(CalendarData&, const GiftCalendarServerData&) {}
void CalendarController::Rebind(CalendarData&) {}
void CalendarController::Adapt() {}
void CalendarController::OpenCalendarIfRewardIsAvailable(Action afterClosing) {
    Run(afterClosing);
}
void CalendarController::ActivateIfItIsnt() {}
void CalendarController::OpenFromTheShop() {}
void CalendarController::OpenCalendarIfItsWaitingForStoryLoaded() {}
void CalendarController::Open() {}
void CalendarController::Close() {}
bool CalendarController::IsOpened() const {
    return {};
}
void CalendarController::GetRewardButtonHandler() {}
void CalendarController::HelpButtonHandler() {}
bool CalendarController::IsPushAvailable() const {
    return {};
}
int CalendarController::GetTimerValue() const {
    return {};
}
void CalendarController::Update(float) {}
} // namespace fablewick
