#pragma once

#include "platform/base/Callback.h"
#include "platform/loop/Routine.h"

#include <vector>

namespace fablewick {

/// Something that lives on the frame loop: it gets Start and Update, and its routines end with it.
/// Controllers derive from this; what sits on a screen node derives from NodeComponent.
class Component : public QObject {
    Q_OBJECT

public:
    Component();
    ~Component() override;

    /// Runs the routine at once up to its first wait, and from the frame loop after that.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs the action once, after that much frame time.
    RoutineHandle After(double seconds, Action action);
    void StopAllRoutines();

    bool IsEnabled() const { return enabled_; }

protected:
    /// Once, before the first Update and before the component's node is first drawn.
    virtual void Start() {}
    /// Every frame while enabled. Overrides do not call this base version.
    virtual void Update(float deltaTime);
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    explicit Component(bool enabled);
    void SetEnabled(bool enabled);

private:
    friend class FrameLoop;

    std::vector<RoutineHandle> routines_;
    bool enabled_;
    bool started_ = false;
    bool updates_ = true;
};

} // namespace fablewick
