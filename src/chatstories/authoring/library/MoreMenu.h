#pragma once

#include "chatstories/widgets/Menus.h"
#include "chatstories/widgets/Screen.h"

namespace fablewick {
class ShareSheet;
}

namespace fablewick::chat {

/// The sheet behind a screen's "more" button. Its one entry hands the screen's text to the phone's share
/// sheet.
class MoreMenu : public NodeComponent {
    Q_OBJECT

public:
    MoreMenu(MenuController& menus, ShareSheet& shareSheet) : menus_(menus), shareSheet_(shareSheet) {}

    /// Until there is something to share, the screen's "MoreButton" stays hidden.
    void SetShared(const QString& text);
    Q_INVOKABLE void OpenMenu() { menus_.OpenMenu(menuData); }
    void Share();

private:
    MenuController& menus_;
    ShareSheet& shareSheet_;
    QString shared_;
    const std::vector<DownMenu::ButtonData> menuData{{"Share", [this] { Share(); }}};
};

/// A screen whose "MoreButton" opens the sheet of its MoreMenu.
class ScreenWithMore : public Screen {
public:
    using Screen::Screen;

    MoreMenu& More() const { return *more_; }

protected:
    void Awake() override;

private:
    MoreMenu* more_ = nullptr;
};

} // namespace fablewick::chat
