/*
 * Fades a picture in over the screen, and fades it out before the screen closes.
 */
#include "chatstories/reading/chat/FullscreenImage.h"

#include "core/widgets/AnimHelper.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {
namespace {

constexpr float FadeSeconds = 0.2f;

}

void FullscreenImage::ToFullscreen(const Sprite& picture) {
    Part<Picture>("Image").SetSprite(picture);
    Host().setOpacity(0);
    StartRoutine(AnimHelper::Animate(FadeSeconds, [this](float progress) { Host().setOpacity(progress); }));
}

void FullscreenImage::FromFullscreen() {
    // A tap during the fade-in would otherwise leave two routines setting the opacity.
    StopAllRoutines();
    StartRoutine(
        AnimHelper::Animate(FadeSeconds, [this](float progress) { Host().setOpacity(1 - progress); }));
    // Timed to the fade, which an earlier Close would cut off.
    After(FadeSeconds, [this] { Close(); });
}

} // namespace fablewick::chat
