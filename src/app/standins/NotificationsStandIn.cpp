/*
 * Holds the schedule in a map by id and checks it in Update. Initialize loads the stored entries,
 * Update shows a due one as a banner, and both use Pass to drop it or move it on. Changes only set
 * changed_, and the file is written at the end of Update.
 */
#include "app/standins/NotificationsStandIn.h"

#include "platform/Platform.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"

namespace fablewick {

// Generic code sees only the fields named here, so a new field of LocalNotification has to join
// the list.
BOOST_DESCRIBE_STRUCT(LocalNotification, (), (id, title, text, time, repeatSeconds, userData))

namespace {

constexpr auto FileName = "notifications.json";
constexpr double BannerSeconds = 6;

} // namespace

void NotificationsStandIn::Initialize() {
    const auto file = ReadFile(platform_.dataFolder->PathOf(FileName));
    if (!file)
        return;
    // What came due while the application was closed, a phone would have shown by now.
    const DateTime now = platform_.clock.LocalNow();
    for (const LocalNotification& stored : Json::Read<std::vector<LocalNotification>>(*file).ValueOr({})) {
        schedule_[stored.id] = stored;
        if (stored.time <= now)
            Pass(stored.id, now);
    }
}

void NotificationsStandIn::RequestPermission(Callback<bool> answered) {
    permissionAnswer_ = std::move(answered);
    permissionSheet_.Show();
}

void NotificationsStandIn::Answer(bool allowed) {
    permissionSheet_.Hide();
    allowed_ = allowed;
    // The callback is taken out first, so a second answer finds none to call.
    if (Callback<bool> answered = std::exchange(permissionAnswer_, {}))
        platform_.loop.Post(this, [answered, allowed] { answered(allowed); });
}

void NotificationsStandIn::Schedule(LocalNotification notification) {
    const int id = notification.id;
    schedule_[id] = std::move(notification);
    changed_ = true;
}

void NotificationsStandIn::Cancel(int id) {
    changed_ |= schedule_.erase(id) > 0;
}

void NotificationsStandIn::Update(float) {
    if (!schedule_.empty() && !banner_.IsOpen()) {
        const DateTime now = platform_.clock.LocalNow();
        // The map is ordered by id, so of several due entries the lowest id is shown first; the
        // others wait until the banner is closed.
        const auto due =
            std::ranges::find_if(schedule_, [&](const auto& entry) { return entry.second.time <= now; });
        if (due != schedule_.end()) {
            banner_.SetText("Title", due->second.title);
            banner_.Part("Title").SetActive(!due->second.title.isEmpty());
            banner_.SetText("Text", due->second.text);
            banner_.Show();
            // The timer of a banner dismissed by hand may still run, and would hide this one too
            // early.
            hiding_.Stop();
            hiding_ = After(BannerSeconds, [this] { Dismiss(); });
            // Comes last, because it may erase the entry that due points to.
            Pass(due->first, now);
        }
    }
    // Once a frame, because notifications are rescheduled all together.
    if (std::exchange(changed_, false))
        Store();
}

void NotificationsStandIn::Pass(int id, DateTime now) {
    LocalNotification& notification = schedule_.at(id);
    if (notification.repeatSeconds <= 0)
        return Cancel(id);
    // The remainder is the part of the current period already gone. Due at second 100, repeated
    // every 60 and seen at 250: 150 % 60 = 30, so the next time is 250 + 30 = 280.
    const std::int64_t period = notification.repeatSeconds * TicksPerSecond;
    notification.time = now + TimeSpan{period - (now - notification.time).Ticks % period};
    changed_ = true;
}

void NotificationsStandIn::Store() {
    std::vector<LocalNotification> all;
    for (const auto& [id, notification] : schedule_)
        all.push_back(notification);
    if (const Status stored = WriteFile(platform_.dataFolder->PathOf(FileName), Json::Write(all)); !stored)
        Log::Error("The notification schedule was not stored: " + stored.Message());
}

} // namespace fablewick
