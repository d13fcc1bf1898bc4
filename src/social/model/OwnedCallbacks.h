#pragma once

#include "platform/base/Callback.h"

#include <vector>

namespace fablewick {

/// The callbacks that windows leave with a service: one for each window, for as long as it lives.
template <class... Args>
class OwnedCallbacks {
public:
    void Set(const QObject* owner, Callback<Args...> callback) {
        std::erase_if(entries_, [owner](const Entry& entry) { return !entry.owner || entry.owner == owner; });
        entries_.push_back({owner, std::move(callback)});
    }

    void operator()(const Args&... args) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (entry.owner)
                Run(entry.callback, args...);
        }
    }

private:
    struct Entry {
        QPointer<const QObject> owner;
        Callback<Args...> callback;
    };

    std::vector<Entry> entries_;
};

} // namespace fablewick
