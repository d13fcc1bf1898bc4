#pragma once

#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

/// The form that reports a story to the moderators, with a text, a screenshot or both.
class ReportView : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    void Init(int story) { storyId = story; }
    Q_INVOKABLE void OpenScreenshot();
    Q_INVOKABLE void SendReport();

private:
    int storyId = 0;
};

} // namespace fablewick::chat
