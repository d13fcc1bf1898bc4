/*
 * Decides when reminders fire and hands them to the phone's scheduler. UpdateAllNotifications
 * passes the types to Schedule, which asks FireTime for a moment and then either plans the
 * reminder or cancels it under the type's number. Modules plan their own notifications through the
 * same scheduler, in a separate range of ids. Planning waits for Init, for loaded save data and
 * for the player's consent, and the module calls also wait for the first Schedule, which starts
 * the scheduler.
 */
#include "menu/notifications/NotificationsController.h"

#include "core/GameController.h"
#include "core/analytics/AB_Controller.h"
#include "core/analytics/EngagementController.h"
#include "core/log/OwnDebug.h"
#include "core/net/TimersController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/LocalizController.h"
#include "economy/keys/KeysController.h"
#include "economy/offers/BookOffersController.h"
#include "menu/calendar/CalendarController.h"
#include "menu/notifications/model/FireTimes.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "platform/services/NotificationScheduler.h"
#include "story/packages/BundlesController.h"

namespace fablewick {
namespace {

using enum ENotificationType;

/// In the order of ENotificationType.
constexpr std::array TypeNames{"KeysRecovered",      "DiamondsRecovered",    "SecondDayPush",
                               "ThirdDayPush",       "BookOfferEndSoonPush", "CalendarMorningPush",
                               "CalendarEveningPush"};
// Added to a module's id to keep it clear of the enum's values 0 to 6: module id 5 becomes 1005.
// Planning and cancelling must add the same number.
constexpr int FirstModuleId = 1000;
constexpr int ShortestModuleDelay = 60;
/// Free diamonds that are back sooner than this need no reminder.
constexpr int ShortestDiamondsWait = 600;

} // namespace

bool NotificationsController::MayPlan() const {
    return Initialized && GC.DataC->Initialized && GC.DataC->Data.Stats.PlayerConfirmedPush;
}

// While no book is loaded, the keys reminder is left as it stands, neither planned again nor
// cancelled. The other types are worked out afresh at each call.
void NotificationsController::UpdateAllNotifications() {
    if (!MayPlan())
        return;
    Schedule(DiamondsRecovered);
    // Its text comes from the book.
    if (GC.BundlesC->IsBookLoaded())
        Schedule(KeysRecovered);
    for (const auto type :
         {SecondDayPush, ThirdDayPush, BookOfferEndSoonPush, CalendarMorningPush, CalendarEveningPush})
        Schedule(type);
}

void NotificationsController::Schedule(ENotificationType type) {
    // The pointer doubles as the mark that Initialize has run, so the scheduler starts on first
    // use and once.
    if (!NotificationsManager) {
        NotificationsManager = &scheduler_;
        NotificationsManager->Initialize();
    }
    // No moment means the reason for the reminder is gone, so one planned earlier is withdrawn as
    // well.
    const std::optional<DateTime> time = FireTime(type);
    if (!time)
        return NotificationsManager->Cancel(int(type));

    const QString name = TypeNames[int(type)];
    // The key is built from the type's name, for example Push_SecondDayPush_Title, so renaming an
    // entry of TypeNames also changes the texts that are looked up.
    const auto text = [&](const char* part) {
        return LocalizController::GetGeneralDictString("Push_" + name + part);
    };
    OwnDebug::LogFormat("shedule n t={0} at {1}", name, time->ToIso());
    // The -1 of a reminder shown once becomes 0 here, while the calendar types pass a day in
    // seconds. The keys reminder goes out without a title.
    NotificationsManager->Schedule({
        .id = int(type),
        .title = type == KeysRecovered ? QString() : text("_Title"),
        .text = type == KeysRecovered ? KeysRecoveredText() : text("_Text"),
        .time = *time,
        .repeatSeconds = std::max(CalculateNotificationRepeatedTime(type), 0),
        .userData = {{"notification_type", name}},
    });
}

// Looks for a text in three steps: the unpaid chapter's own, the book's universal one, then the
// general dictionary. The chapter index counts from 0 and the keys from 1, so index 2 looks up
// Chapter3Push.
QString NotificationsController::KeysRecoveredText() const {
    const auto book = GC.DataC->GetBookData(GC.DataC->Data.Stats.LastOpenedStoryID);
    const auto line = book->GetSnapshot(ESnapshotType::LastDialogPhrase);
    QString text;
    if (line && !book->WasCurrentChapterPaid)
        text = GC.LocalizC->GetBookLocalizString(Format("Chapter{0}Push", line->CurrentChapterIndex + 1));
    if (text.isEmpty())
        text = GC.LocalizC->GetBookLocalizString("UniversalPush");
    // A book without texts of its own for it still gets a reminder, in the interface's words.
    return text.isEmpty() ? LocalizController::GetGeneralDictString("Push_KeysRecovered_Text") : text;
}

std::optional<DateTime> NotificationsController::FireTime(ENotificationType type) {
    const DateTime now = GC.platform.clock.LocalNow();
    switch (type) {
    case KeysRecovered:
        // Both tests are needed: keys must be recovering, and the timer must not give -1, which
        // would otherwise count as a moment one second ago.
        if (const int seconds = GC.KeysC->GetAllKeysRecoveringTimer();
            GC.KeysC->IsKeysRecovering() && seconds != -1)
            return FireTimes::InDaytime(now + TimeSpan::FromSeconds(seconds));
        break;
    case DiamondsRecovered:
        return DiamondsTime(now);
    case SecondDayPush:
    case ThirdDayPush:
        return FireTimes::DaysLater(now, type == SecondDayPush ? 1 : 2, ReturnTimeOfDay());
    case BookOfferEndSoonPush:
        if (GC.BOffersC)
            return FireTimes::BeforeOfferEnds(now, GC.BOffersC->GetNearestActiveOfferEnd());
        OwnDebug::LogError("BOfferC is null in NotificationsController");
        break;
    case CalendarMorningPush:
    case CalendarEveningPush:
        // The minute is drawn again at each update, so the planned time of a calendar reminder can
        // move within its hours.
        if (GC.CalendarC->IsSLDataExist())
            return FireTimes::ForCalendar(now, GC.CalendarC->IsPushAvailable(),
                                          type == CalendarMorningPush ? RandomMinute(12, 16)
                                                                      : RandomMinute(18, 20));
        break;
    }
    return std::nullopt;
}

std::optional<DateTime> NotificationsController::DiamondsTime(DateTime now) {
    // A reference into the saved data, so the -1 assigned below really clears the window there.
    // The value -1 means that no window is running.
    double& windowEnd = GC.DataC->Data.AdData.GetDiamonds_DayEnd;
    if (windowEnd == -1)
        return std::nullopt;
    const int seconds = GC.TimersC->GetLocalDiffInSeconds(Saturate<std::int64_t>(windowEnd));
    // With 601 seconds left a reminder is planned, and InDaytime moves a night moment on: 23:30
    // becomes 10:30 the next morning. With 600 or fewer, or a window already past, the window is
    // cleared and Schedule cancels the reminder.
    if (seconds > ShortestDiamondsWait)
        return FireTimes::InDaytime(now + TimeSpan::FromSeconds(seconds));
    windowEnd = -1;
    return std::nullopt;
}

TimeSpan NotificationsController::ReturnTimeOfDay() {
    const DateTime best = GC.EngagementC->CalculateBestNotificationTime();
    // Zero ticks mean that no best time is known. The division and multiplication cut the time to
    // whole seconds, so 19:05:30.7 becomes 19:05:30.
    if (GC.ABC->GetABEngagementControllerNotifs() == AB_EngagementControllerNotifsValues::Enabled &&
        best.Ticks != 0)
        return {best.TimeOfDay().Ticks / TicksPerSecond * TicksPerSecond};
    return RandomMinute(16, 18);
}

TimeSpan NotificationsController::RandomMinute(int fromHour, int beforeHour) {
    // The hours become minutes of the day: 16 and 18 ask for a number from the range 960 to 1080.
    return TimeSpan::FromMinutes(GC.platform.random.Range(fromHour * 60, beforeHour * 60));
}

void NotificationsController::PlanNativeNotification(int id, const QString& title, const QString& text,
                                                     int seconds) {
    // A delay of 59 seconds is dropped and one of 60 is planned. The caller is not told when
    // nothing was planned.
    if (MayPlan() && NotificationsManager && seconds >= ShortestModuleDelay)
        NotificationsManager->Schedule(
            {FirstModuleId + id, title, text, GC.platform.clock.LocalNow() + TimeSpan::FromSeconds(seconds)});
}

void NotificationsController::CancelNativeNotification(int id) {
    if (MayPlan() && NotificationsManager)
        NotificationsManager->Cancel(FirstModuleId + id);
}

void NotificationsController::RequestPermission(Callback<bool> answered) {
    // Goes to the scheduler directly, because the question may come before the first Schedule and
    // before the consent that MayPlan asks for.
    scheduler_.RequestPermission(std::move(answered));
}

bool NotificationsController::IsNotificationsAllowed() const {
    // False until the first Schedule has run, whatever the phone's setting is.
    return NotificationsManager && NotificationsManager->IsAllowed();
}

bool NotificationsController::IsNotificationsEnabled() const {
    return NotificationsManager && NotificationsManager->IsEnabled();
}

int NotificationsController::CalculateNotificationRepeatedTime(ENotificationType type) {
    return type == CalendarMorningPush || type == CalendarEveningPush ? 86'400 : -1;
}

} // namespace fablewick
