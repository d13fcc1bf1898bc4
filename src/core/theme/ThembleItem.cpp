/*
 * Paints the host graphic in the current theme's colour for a slot: at once when the slot changes,
 * and as a fade when the theme does. The slot lives in a colour object that several items may
 * hold, so one ChangeId call can recolour them together. Both paths stop running routines first,
 * so an older fade can't overwrite a newer colour.
 */
#include "core/theme/ThembleItem.h"

#include "core/theme/ThemeController.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Graphic.h"

namespace fablewick {
namespace {

QColor Blend(QColor from, QColor to, float t) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), t), std::lerp(from.greenF(), to.greenF(), t),
                            std::lerp(from.blueF(), to.blueF(), t), std::lerp(from.alphaF(), to.alphaF(), t));
}

} // namespace

void ThembleItem::Awake() {
    // Null when the host is no Graphic; the item then paints nothing.
    graphics = qobject_cast<Graphic*>(&Host());
    connect(ThemeController::Instance, &ThemeController::OnChangeTheme, this, [this] {
        if (!IsEnabled() || !ChangeColor || !graphics)
            return;
        StopAllRoutines();
        StartRoutine(Fade());
    });
}

void ThembleItem::SetTIColor(std::shared_ptr<ThembleItemColor> color) {
    // Without this, a change of the old shared object would still recolour this item. The
    // constructor's call finds no old object yet.
    if (TIColor)
        TIColor->disconnect(this);
    TIColor = std::move(color);
    connect(TIColor.get(), &ThembleItemColor::OnChange, this, [this] {
        if (IsEnabled())
            Recolor();
    });
    Recolor();
}

QColor ThembleItem::ThemeColor() const {
    return ThemeController::Instance->CurrentTheme().GetColor(SlotId());
}

void ThembleItem::Recolor() {
    StopAllRoutines();
    if (ChangeColor && graphics)
        graphics->SetColor(ThemeColor());
}

Routine ThembleItem::Fade() {
    // Starts from the colour on show, so a fade that replaces an unfinished one begins without a
    // jump.
    const QColor from = graphics->Color();
    const QColor to = ThemeColor();
    for (float t = 0; t < ThemeController::FadeTime; t += FrameLoop::Current().DeltaTime()) {
        graphics->SetColor(Blend(from, to, t / ThemeController::FadeTime));
        co_await NextFrame();
    }
    // The loop ends without painting the full fraction of 1, so the exact target is set here.
    graphics->SetColor(to);
}

void ThembleItem::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const ThembleItem&>(source);
    ChangeColor = from.ChangeColor;
    // The copy gets a colour object of its own, so later changes to the one its source shares do
    // not reach it.
    SetSlot(from.SlotId());
}

} // namespace fablewick
