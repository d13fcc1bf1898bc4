#pragma once

#include "platform/scene/Picture.h"

namespace fablewick {

/// Calls a handler when tapped. Without a sprite or colour it is an invisible tap area.
/// However small it is drawn, it can be hit across a fingertip's breadth.
class Button : public fablewick::Picture {
    Q_OBJECT
    /// The name of a Q_INVOKABLE operation of the screen's controller, and what to pass to it.
    Q_PROPERTY(QString handler MEMBER handler_)
    Q_PROPERTY(QVariant argument MEMBER argument_)
    /// Off, the button is dimmed and ignores taps.
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable)

public:
    Button();

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    void SetArgument(const QVariant& argument) { argument_ = argument; }

    /// Does what a tap does.
    void Activate();
    /// Unless it was given one, the text of the first label on the button.
    QString AccessibleName() const override;

signals:
    /// Unlike Node::OnClick, not while the button is off.
    void clicked();

protected:
    void CopyFrom(const Node& source, const CloneParts& parts) override;
    bool TakesPointerAt(QPointF itemPoint) const override;
    /// Acts on a tap and gives the handler's argument.
    virtual QVariant Tapped() { return argument_; }

private:
    QString handler_;
    QVariant argument_;
    bool interactable_ = true;
};

/// A button that flips between on and off and passes the new state to its handler.
/// It shows its child "OnState" or its child "OffState", where it has them.
class Toggle : public fablewick::Button {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn)

public:
    bool IsOn() const { return on_; }
    /// Changes the state without calling the handler.
    void SetOn(bool on);

protected:
    void CopyFrom(const Node& source, const CloneParts& parts) override;
    void componentComplete() override;
    QVariant Tapped() override;

private:
    bool on_ = false;
};

} // namespace fablewick
