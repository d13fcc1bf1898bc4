#pragma once

#include "chatstories/reading/protocol/Reply.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {

/// Puts the loaded sprite on the picture, which keeps what it shows if the load fails.
inline Reply<Sprite> ShowOn(Picture& picture) {
    return {&picture, [&picture](const Sprite& sprite) { picture.SetSprite(sprite); }};
}

} // namespace fablewick::chat
