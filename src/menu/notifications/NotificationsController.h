#pragma once

#include "platform/base/Callback.h"
#include "platform/loop/Component.h"
#include "platform/loop/DateTime.h"

namespace fablewick {

class GameController;
class NotificationScheduler;

/// Each value is also the id of its notification.
enum class ENotificationType {
    KeysRecovered,
    DiamondsRecovered,
    SecondDayPush,
    ThirdDayPush,
    BookOfferEndSoonPush,
    CalendarMorningPush,
    CalendarEveningPush,
};

/// Plans the reminders that the phone shows while the player is away, once the player has consented.
class NotificationsController : public Component {
public:
    NotificationsController(GameController& gc, NotificationScheduler& scheduler)
        : GC(gc), scheduler_(scheduler) {}

    void Init() { Initialized = true; }
    void UpdateAllNotifications();

    /// A module's own notification. A delay under a minute is ignored.
    void PlanNativeNotification(int id, const QString& title, const QString& text, int seconds);
    void CancelNativeNotification(int id);

    /// The phone's own question, where it asks one.
    void RequestPermission(Callback<bool> answered);

    bool IsNotificationsAllowed() const;
    bool IsNotificationsEnabled() const;
    /// Seconds; -1 for a notification that is shown once.
    static int CalculateNotificationRepeatedTime(ENotificationType type);

private:
    bool MayPlan() const;
    void Schedule(ENotificationType type);
    QString KeysRecoveredText() const;
    std::optional<DateTime> FireTime(ENotificationType type);
    std::optional<DateTime> DiamondsTime(DateTime now);
    TimeSpan ReturnTimeOfDay();
    TimeSpan RandomMinute(int fromHour, int beforeHour);

    GameController& GC;
    NotificationScheduler& scheduler_;
    /// The scheduler, from its first use onwards.
    NotificationScheduler* NotificationsManager = nullptr;
    bool Initialized = false;
};

} // namespace fablewick
