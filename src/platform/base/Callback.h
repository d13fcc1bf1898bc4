#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace fablewick {

using Action = std::function<void()>;

template <class... Args>
using Callback = std::function<void(Args...)>;

/// Ties a callback to its owner: once the owner is gone, calling it does nothing.
/// Use it for whatever a screen hands to a service that outlives it.
template <class Function>
auto Bind(const QObject* owner, Function function) {
    return [owner = QPointer<const QObject>(owner),
            function = std::move(function)]<class... Args>(Args&&... args) mutable {
        if (owner)
            function(std::forward<Args>(args)...);
    };
}

/// Runs an optional callback.
template <class... Params, class... Args>
void Run(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Empties the slot and then runs what it held, so that the callback may fill the slot again.
template <class... Params, class... Args>
void RunOnce(std::function<void(Params...)>& slot, Args&&... args) {
    Run(std::exchange(slot, nullptr), std::forward<Args>(args)...);
}

} // namespace fablewick
