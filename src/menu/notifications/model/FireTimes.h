#pragma once

#include "platform/loop/DateTime.h"

namespace fablewick {

/// When the reminders fire. Every moment here is in the device's local time.
namespace FireTimes {

/// A moment of the night moves to the morning after.
DateTime InDaytime(DateTime moment);

/// That time of day, so many days after today, and always after now. Until five in the morning it is
/// still yesterday, unless the second day's time would then have passed.
DateTime DaysLater(DateTime now, int days, TimeSpan timeOfDay);

/// That time of day today while a gift waits and it has not passed; otherwise tomorrow.
DateTime ForCalendar(DateTime now, bool giftWaits, TimeSpan timeOfDay);

/// Ten minutes before the end, unless that is two minutes from now or sooner.
std::optional<DateTime> BeforeOfferEnds(DateTime now, int secondsLeft);

} // namespace FireTimes

} // namespace fablewick
