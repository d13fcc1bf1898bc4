#pragma once

#include "platform/media/Sprite.h"
#include "platform/scene/NodeComponent.h"

namespace fablewick {

/// A look with three states: at rest, under the finger, and for a moment after it lifts.
class PressStates : public fablewick::NodeComponent {
    Q_OBJECT

protected:
    enum class State { Idle, Pressed, Released };

    virtual void Show(State state) = 0;

    void Awake() override;
    void OnEnable() override { Show(State::Idle); }
    void Update(float deltaTime) override;

private:
    float ReleasedTimer = 0;
};

/// Swaps its picture's sprite and sinks its child "Text" while pressed.
class Button3States : public fablewick::PressStates {
    Q_OBJECT
    Q_PROPERTY(fablewick::Sprite idleState MEMBER IdleState)
    Q_PROPERTY(fablewick::Sprite pressedState MEMBER PressedState)
    Q_PROPERTY(fablewick::Sprite releasedState MEMBER ReleasedState)
    Q_PROPERTY(qreal innerElementsOffset MEMBER InnerElementsOffset)

public:
    Sprite IdleState;
    Sprite PressedState;
    Sprite ReleasedState;
    qreal InnerElementsOffset = 5;

protected:
    void Start() override;
    void Show(State state) override;

private:
    QPointer<Node> TextRTF;
    QPointF TextStartLP;
    bool started_ = false;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

/// Shrinks a little under the finger and springs back.
class ButtonScaleStates : public fablewick::PressStates {
    Q_OBJECT

protected:
    void Show(State state) override;
};

/// Shrinks under the finger and runs an action on a tap.
class ButtonPressAnim : public fablewick::NodeComponent {
    Q_OBJECT

public:
    void SetOpenHandler(Action handler) { handlerForOpen = std::move(handler); }

protected:
    void Awake() override;

private:
    Action handlerForOpen;
};

/// An endless pulse of one second that draws the eye.
class BounceButtonAnim : public fablewick::NodeComponent {
    Q_OBJECT

public:
    /// Puts the resting scale back. The pulse goes on until the component is removed.
    void ReturnToStartLS();

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    float Timer = 0;
    bool Dir = true;
    QPointF StartLS{1, 1};
};

} // namespace fablewick
