#pragma once

#include "core/GameController.h"

#include <memory>
#include <vector>

namespace fablewick {

/// The scene that lasts the whole run. It creates every controller and phone service, and wires them.
class FirstScene {
public:
    explicit FirstScene(Platform& platform);
    ~FirstScene();

    /// Shows the window and begins the start-up chain.
    void Start();

    GameController& Game() { return GC; }

    /// The one controller or phone service of that type.
    template <class T>
    T& Get() const {
        for (const auto& part : parts_) {
            if (auto* match = dynamic_cast<T*>(part.get()))
                return *match;
        }
        qFatal("The first scene has no %s", typeid(T).name());
    }

private:
    template <class T, class... Args>
    T* Add(Args&&... args) {
        auto* part = new T(std::forward<Args>(args)...);
        parts_.emplace_back(part);
        return part;
    }

    GameController GC;
    std::vector<std::unique_ptr<QObject>> parts_;
};

} // namespace fablewick
