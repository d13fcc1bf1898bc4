#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"
#include "platform/services/NotificationScheduler.h"

namespace fablewick {

struct Platform;

/// Stands in for the phone's notification schedule. It keeps the schedule in the data folder, and shows
/// what comes due while the application runs as a banner.
class NotificationsStandIn : public Component, public NotificationScheduler {
    Q_OBJECT

public:
    explicit NotificationsStandIn(Platform& platform) : platform_(platform) {}

    void Initialize() override;
    void Schedule(LocalNotification notification) override;
    void Cancel(int id) override;
    void RequestPermission(Callback<bool> answered) override;
    bool IsAllowed() const override { return allowed_; }
    bool IsEnabled() const override { return true; }

    const std::map<int, LocalNotification>& Scheduled() const { return schedule_; }
    Q_INVOKABLE void Dismiss() { banner_.Hide(); }
    /// The permission sheet's two buttons.
    Q_INVOKABLE void Answer(bool allowed);

protected:
    void Update(float deltaTime) override;

private:
    /// Drops the notification, or moves a repeating one to its next time after now.
    void Pass(int id, DateTime now);
    void Store();

    Platform& platform_;
    std::map<int, LocalNotification> schedule_;
    bool changed_ = false;
    bool allowed_ = true;
    Callback<bool> permissionAnswer_;
    View banner_{"NotificationBanner", Layer::Phone, this};
    View permissionSheet_{"NotificationPermissionSheet", Layer::Phone, this};
    RoutineHandle hiding_;
};

} // namespace fablewick
