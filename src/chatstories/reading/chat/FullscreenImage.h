#pragma once

#include "chatstories/widgets/Screen.h"
#include "platform/media/Sprite.h"

namespace fablewick::chat {

/// A message's picture over the whole screen, until a tap.
class FullscreenImage : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    void ToFullscreen(const Sprite& picture);
    Q_INVOKABLE void FromFullscreen();
    void OnBackKey() override { FromFullscreen(); }
};

} // namespace fablewick::chat
