#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace fablewick::chat {

// The events that the chat server and the application name beside the requests and their replies.

/// Each new connection sends this first, with the identity block alone, before any other request: until
/// a connection has shown who is asking, the server cuts a large message. It is answered with
/// "connection_callback".
inline constexpr char Greeting[] = "connection";

/// The chat server refuses a request with this event. Its "err" is the reason in English, for the log;
/// "event" names the request that it answers and "kind" says, as one of the names below, what the
/// player can do about it. A server may send "err" alone.
inline constexpr char RefusalEvent[] = "error";

enum class Refusal {
    Other,   ///< Nothing that the player can change, and any kind that this side does not know.
    TooFast, ///< A budget of minutes is spent: the player may try again in a minute.
    Today,   ///< A budget of a day is spent.
    Words,   ///< A text has words that are not allowed.
    Picture, ///< A picture is too large, or none that can be read.
};

inline constexpr std::string_view RefusalNames[] = {"other", "too_fast", "today", "words", "picture"};

constexpr std::string_view NameOf(Refusal kind) {
    return RefusalNames[int(kind)];
}

constexpr Refusal RefusalNamed(std::string_view name) {
    const auto* found = std::ranges::find(RefusalNames, name);
    return found == std::end(RefusalNames) ? Refusal::Other : Refusal(found - std::begin(RefusalNames));
}

} // namespace fablewick::chat
