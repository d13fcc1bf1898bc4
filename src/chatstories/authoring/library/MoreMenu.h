#pragma once

#include "chatstories/widgets/Menus.h"
#include "core/log/OwnDebug.h"

namespace fablewick::chat {

/// The sheet for a screen's "more" button. Its one entry shares nothing yet, so no screen offers it.
class MoreMenu : public NodeComponent {
    Q_OBJECT

public:
    explicit MoreMenu(DownMenu& sheet) : sheet_(sheet) {}

    Q_INVOKABLE void OpenMenu() { sheet_.OpenMenu(menuData); }
    static void Share() { OwnDebug::Log("Share (not emplemented)"); }

private:
    DownMenu& sheet_;
    const std::vector<DownMenu::ButtonData> menuData{{"Share", &MoreMenu::Share}};
};

} // namespace fablewick::chat
