#pragma once

#include "platform/base/Callback.h"
#include "platform/loop/DateTime.h"

#include <map>

namespace fablewick {

struct LocalNotification {
    int id = 0;
    QString title;
    QString text;
    /// In the device's local time.
    DateTime time;
    /// 0 for a notification that is shown once.
    int repeatSeconds = 0;
    std::map<QString, QString> userData;
};

/// The phone's schedule of local notifications, which outlasts the application's run.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    /// Before anything is scheduled.
    virtual void Initialize() = 0;
    /// Replaces an earlier notification of the same id.
    virtual void Schedule(LocalNotification notification) = 0;
    virtual void Cancel(int id) = 0;

    /// Asks the player to allow notifications, as Android 13 and later want before any is shown; answers
    /// true at once on a phone that needs no permission. The answer comes on a later frame.
    virtual void RequestPermission(Callback<bool> answered) = 0;

    /// By the player, in the phone's settings.
    virtual bool IsAllowed() const = 0;
    /// For this application, by the application itself.
    virtual bool IsEnabled() const = 0;
};

} // namespace fablewick
