#pragma once

#include "platform/base/Callback.h"

namespace fablewick::chat {

/// Where the outcome of a request or a load goes. Exactly one of the two callbacks runs, once, and
/// neither does when the owner is gone by then.
template <class... Args>
struct Reply {
    QPointer<const QObject> owner;
    Callback<const Args&...> onAnswer;
    /// No connection, an error, a malformed reply or none in time.
    Action onFailure;

    void Answer(const Args&... args) const {
        if (owner)
            Run(onAnswer, args...);
    }

    void Fail() const {
        if (owner)
            Run(onFailure);
    }
};

} // namespace fablewick::chat
