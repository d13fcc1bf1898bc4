/*
 * Keeps the waiting requests in the order they were added and pairs the server's events with them.
 * An entry is sent at once or when its turn comes, and it leaves through Take on a reply, a
 * refusal or a timeout, or through FailAll. Outcome callbacks run after the walk over entries_ has
 * ended, so they may add requests of their own.
 */
#include "chatstories/reading/protocol/PendingReplies.h"

#include "core/log/OwnDebug.h"
#include "platform/loop/FrameLoop.h"

namespace fablewick::chat {

void PendingReplies::Add(Request request) {
    Entry& entry = entries_.emplace_back(Entry{std::move(request)});
    if (entry.request.rule == Rule::OneAtATime)
        SendNextInLine(entry.request.replyEvent);
    else
        Send(entry);
}

void PendingReplies::Send(Entry& entry) {
    FrameLoop& loop = FrameLoop::Current();
    entry.sent = true;
    // When nothing could be sent, the deadline is the present time, so a later Update fails the
    // entry and the caller does not hear of it inside Add. With a timeout of 10, a request sent at
    // 50 expires once the time is past 60.
    entry.deadline = loop.Time() + (entry.request.send() ? timeoutSeconds_ : 0);
    entry.awaiting = loop.AwaitOutside();
}

void PendingReplies::SendNextInLine(const QString& event) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->request.replyEvent != event) {
            ++entry;
        } else if (entry->sent) {
            // One request of this event is still out, so the next has to wait until Take removes
            // it.
            return;
        } else if (entry->request.wanted && !entry->request.wanted()) {
            entry = entries_.erase(entry);
        } else {
            return Send(*entry);
        }
    }
}

std::list<PendingReplies::Entry> PendingReplies::Take(const std::function<bool(const Entry&)>& matches) {
    std::list<Entry> taken;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // The iterator moves on before the splice, because the spliced node belongs to the other
        // list afterwards.
        if (const auto current = entry++; matches(*current))
            taken.splice(taken.end(), entries_, current);
    }
    for (const Entry& entry : taken)
        SendNextInLine(entry.request.replyEvent);
    return taken;
}

void PendingReplies::Resolve(const QString& event, std::optional<std::int64_t> number,
                             const Json::Value& data) {
    bool found = false;
    const auto answered = Take([&](const Entry& entry) {
        if (entry.request.replyEvent != event || (found && entry.request.rule == Rule::InOrder))
            return false;
        // Without a number, the oldest entry of the event sets it for the rest of the walk. If 5,
        // 8 and 5 wait under OneAtATime, such a reply answers both entries of 5, and Take then
        // sends 8.
        number = number.value_or(entry.request.number);
        found |= entry.request.number == number;
        return entry.request.number == number;
    });
    for (const Entry& entry : answered) {
        if (entry.refused)
            continue;
        if (!entry.request.deliver(data)) {
            OwnDebug::LogWarning("Dropped a malformed " + event);
            entry.request.fail();
        }
    }
}

void PendingReplies::FailAll() {
    for (const Entry& entry : std::exchange(entries_, {})) {
        if (!entry.refused)
            entry.request.fail();
    }
}

// The server takes a connection's requests in order, so a refusal answers the oldest one of its event.
bool PendingReplies::Refuse(const QString& event, Refusal kind) {
    const auto refused = std::ranges::find_if(
        entries_, [&](const Entry& e) { return e.sent && !e.refused && e.request.event == event; });
    if (refused == entries_.end())
        return false;
    refused->refused = true;
    // Copied first, because Take removes the entry and its callbacks are destroyed with it.
    const Callback<Refusal> refuse = refused->request.refuse;
    if (!refused->request.answeredAfter)
        Take([&](const Entry& e) { return &e == &*refused; });
    Run(refuse, kind);
    return true;
}

void PendingReplies::Update(float) {
    const double now = FrameLoop::Current().Time();
    for (const Entry& entry : Take([now](const Entry& e) { return e.sent && e.deadline < now; })) {
        if (entry.refused)
            continue;
        OwnDebug::LogWarning("No " + entry.request.replyEvent + " came");
        entry.request.fail();
    }
}

} // namespace fablewick::chat
