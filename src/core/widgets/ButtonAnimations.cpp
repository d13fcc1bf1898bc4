/*
 * Gives buttons their feedback by turning pointer events and frame updates into sprites, offsets
 * or scales on the host node. PressStates derives the state from press, lift and a short
 * countdown, and its subclasses only draw the state they are given. ButtonPressAnim listens to the
 * pointer itself, while BounceButtonAnim runs on time alone.
 */
#include "core/widgets/ButtonAnimations.h"

#include "core/widgets/AnimHelper.h"
#include "core/widgets/HelpUI.h"

namespace fablewick {
namespace {

constexpr float ReleasedSeconds = 0.15f;

}

void PressStates::Awake() {
    Host().On(Pointer::Down, this, [this](const PointerEvent&) { Show(State::Pressed); });
    Host().On(Pointer::Up, this, [this](const PointerEvent&) {
        Show(State::Released);
        ReleasedTimer = ReleasedSeconds;
    });
}

void PressStates::Update(float deltaTime) {
    // The frame that takes the timer to zero or below shows Idle, once: at 0.06 a frame it runs
    // 0.15, 0.09, 0.03, -0.03.
    if (ReleasedTimer > 0 && (ReleasedTimer -= deltaTime) <= 0)
        Show(State::Idle);
}

void Button3States::Start() {
    started_ = true;
    TextRTF = Host().Child(u"Text");
    if (TextRTF)
        TextStartLP = TextRTF->AnchoredPosition();
}

void Button3States::Show(State state) {
    // Nothing is drawn until Start has noted the text's resting place, so an earlier call from
    // OnEnable has no effect.
    if (!started_)
        return;
    // Both tables are indexed by State and must keep the enum's order.
    const Sprite sprites[] = {IdleState, PressedState, ReleasedState};
    const qreal offsets[] = {0, -InnerElementsOffset, InnerElementsOffset};
    if (Picture* ImageComp = HelpUI::Img(&Host()))
        ImageComp->SetSprite(sprites[int(state)]);
    if (TextRTF)
        TextRTF->SetAnchoredPosition(TextStartLP + QPointF(0, offsets[int(state)]));
}

void ButtonScaleStates::Show(State state) {
    constexpr qreal scales[] = {1, 0.97, 1.02};
    Host().SetScale(scales[int(state)]);
}

void ButtonPressAnim::Awake() {
    Host().On(Pointer::Down, this, [this](const PointerEvent&) { Host().SetScale(0.95); });
    Host().On(Pointer::Up, this, [this](const PointerEvent&) { Host().SetScale(1); });
    Host().OnClick(this, [this] { Run(Action(handlerForOpen)); });
}

void BounceButtonAnim::ReturnToStartLS() {
    Host().SetLocalScale(StartLS);
}

void BounceButtonAnim::Start() {
    StartLS = Host().LocalScale();
}

void BounceButtonAnim::Update(float deltaTime) {
    // Each half lasts 0.5 s. While growing, a Timer of 0.5 gives an amount of 0.125 and a scale of
    // 1.01875. Growth ends near 1, where shrinking begins, so the flip makes no visible jump.
    Timer += 2 * deltaTime;
    if (Timer > 1) {
        Dir = !Dir;
        Timer = 0;
    }
    const float amount = Dir ? Ease::InCubic(Timer) : 1 - Timer;
    Host().SetLocalScale(StartLS * (1 + 0.15 * amount));
}

void Button3States::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    PressStates::CopyFrom(source, parts);
    const auto& from = static_cast<const Button3States&>(source);
    IdleState = from.IdleState;
    PressedState = from.PressedState;
    ReleasedState = from.ReleasedState;
    InnerElementsOffset = from.InnerElementsOffset;
}

} // namespace fablewick
