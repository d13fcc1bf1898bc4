#pragma once

#include "chatstories/reading/protocol/ChatEvents.h"
#include "platform/base/Callback.h"

namespace fablewick::chat {

/// Where the outcome of a request or a load goes. Exactly one of the callbacks runs, once, and
/// neither does when the owner is gone by then.
template <class... Args>
struct Reply {
    QPointer<const QObject> owner;
    Callback<const Args&...> onAnswer;
    /// No connection, an error, a malformed reply or none in time.
    Action onFailure;
    /// The server refused the request; without this callback, that is a failure like the others.
    Callback<Refusal> onRefusal;

    void Answer(const Args&... args) const {
        if (owner)
            Run(onAnswer, args...);
    }

    void Fail() const {
        if (owner)
            Run(onFailure);
    }

    void Refuse(Refusal kind) const {
        if (owner)
            onRefusal ? onRefusal(kind) : Run(onFailure);
    }
};

} // namespace fablewick::chat
