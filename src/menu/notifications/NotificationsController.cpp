#include "menu/notifications/NotificationsController.h"
namespace fablewick {

void NotificationsController::UpdateAllNotifications() {}
void NotificationsController::PlanNativeNotification(int, const QString&, const QString&, int) {}
void NotificationsController::CancelNativeNotification(int) {}
bool NotificationsController::IsNotificationsAllowed() const {
    return {};
}
bool NotificationsController::IsNotificationsEnabled() const {
    return {};
}
int NotificationsController::CalculateNotificationRepeatedTime(ENotificationType) {
    return {};
}
} // namespace fablewick
