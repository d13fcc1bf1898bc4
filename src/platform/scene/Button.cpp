/*
 * Turns taps into handler calls and keeps a toggle's two pictures in step with its state. Taps and
 * direct presses both go through Activate, which stops if the button is off, asks the virtual
 * Tapped for the argument, calls the handler and then emits clicked. Toggle flips inside Tapped,
 * so its handler already finds the new state.
 */
#include "platform/scene/Button.h"

#include "platform/scene/Label.h"

namespace fablewick {
namespace {

constexpr qreal Fingertip = 52;
constexpr qreal DimmedOpacity = 0.45;

} // namespace

Button::Button() {
    OnClick(this, [this] { Activate(); });
}

void Button::CopyFrom(const Node& source, const CloneParts& parts) {
    Picture::CopyFrom(source, parts);
    const auto& from = static_cast<const Button&>(source);
    handler_ = from.handler_;
    argument_ = from.argument_;
    // The opacity that shows it has come with the node's.
    interactable_ = from.interactable_;
}

void Button::SetInteractable(bool interactable) {
    // Only a real change touches the opacity, so a repeated call keeps one that was set elsewhere.
    if (std::exchange(interactable_, interactable) != interactable)
        setOpacity(interactable ? 1 : DimmedOpacity);
}

void Button::Activate() {
    if (!interactable_)
        return;
    CallHandler(handler_, Tapped());
    emit clicked();
}

QString Button::AccessibleName() const {
    const QString given = Node::AccessibleName();
    const auto* label = findChild<Label*>();
    return given.isEmpty() && label ? label->PlainText() : given;
}

bool Button::TakesPointerAt(QPointF itemPoint) const {
    // A button of 20 by 80 units is hit across 52 by 80 around its centre; a larger side is never
    // reduced.
    QRectF reach({}, Size().expandedTo({Fingertip, Fingertip}));
    reach.moveCenter(boundingRect().center());
    return IsDrawn() && reach.contains(itemPoint);
}

void Toggle::SetOn(bool on) {
    on_ = on;
    if (Node* state = Child(u"OnState"))
        state->SetActive(on);
    if (Node* state = Child(u"OffState"))
        state->SetActive(!on);
}

void Toggle::CopyFrom(const Node& source, const CloneParts& parts) {
    Button::CopyFrom(source, parts);
    // Its two states are children, which bring their own activity.
    on_ = static_cast<const Toggle&>(source).on_;
}

void Toggle::componentComplete() {
    Button::componentComplete();
    // The state may have been set before the children were there, so it is applied to them again.
    SetOn(on_);
}

QVariant Toggle::Tapped() {
    SetOn(!on_);
    return on_;
}

} // namespace fablewick
