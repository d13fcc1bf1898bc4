#pragma once

#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

/// A part of the constructor's screen that is shown and hidden, never remade.
class Panel : public Screen {
public:
    using Screen::Screen;

    void Show() { Host().SetActive(true); }
    void Close() override { Host().SetActive(false); }
    bool IsOpen() const { return Host().IsActive(); }
};

} // namespace fablewick::chat
