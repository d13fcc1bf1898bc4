#pragma once

#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

/// The internet check that comes before every action that needs the network.
class ExternalController : public Component {
public:
    explicit ExternalController(GameController& gc) : GC(gc) {}

    /// Runs exactly one of the two actions. Overlapping checks all get the running one's answer.
    void LightCheckInternetWrapper(Action onSuccess, Action onFailure, bool showLoading);

private:
    struct Caller {
        Action onSuccess;
        Action onFailure;
        bool showLoading;
    };

    Routine ProbeWebPages();
    void Finish(bool connected);

    GameController& GC;
    std::vector<Caller> callers_;
};

} // namespace fablewick
