#include "menu/notifications/model/FireTimes.h"

namespace fablewick {

namespace FireTimes {

DateTime InDaytime(DateTime moment) {
    const int hour = moment.TimeOfDay().Hours();
    return moment + TimeSpan::FromHours(hour >= 22 ? 11 : std::max(9 - hour, 0));
}

DateTime DaysLater(DateTime now, int days, TimeSpan timeOfDay) {
    DateTime today = (now - TimeSpan::FromHours(5)).Date();
    // In the small hours the second day may fall at a time of day already gone; then every day moves on
    // one, so that the second and the third stay a day apart.
    if (today + TimeSpan::FromDays(1) + timeOfDay <= now)
        today = today + TimeSpan::FromDays(1);
    return today + TimeSpan::FromDays(days) + timeOfDay;
}

DateTime ForCalendar(DateTime now, bool giftWaits, TimeSpan timeOfDay) {
    const DateTime today = now.Date() + timeOfDay;
    return giftWaits && today >= now ? today : today + TimeSpan::FromDays(1);
}

std::optional<DateTime> BeforeOfferEnds(DateTime now, int secondsLeft) {
    if (secondsLeft <= 720)
        return std::nullopt;
    return now + TimeSpan::FromSeconds(secondsLeft - 600);
}

} // namespace FireTimes

} // namespace fablewick
