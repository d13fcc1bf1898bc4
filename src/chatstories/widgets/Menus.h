#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick::chat {

/// The sheet of actions that slides up from the bottom of the screen.
class DownMenu : public Component {
    Q_OBJECT

public:
    struct ButtonData {
        QString key;
        Action action;
        bool isRed = false;
    };

    /// Replaces the rows. Tapping one runs its action and then closes the sheet.
    void Init(const std::vector<ButtonData>& entries);
    void Open();
    void OpenMenu(const std::vector<ButtonData>& entries);
    Q_INVOKABLE void Close();
    bool IsOpen() const { return open_; }

private:
    /// 0 is out of sight and 1 fully open.
    void ShowAt(float openness);

    View view_{"ChatDownMenu", Layer::Notices, this};
    bool open_ = false;
};

/// Opens the sheet for a control that knows nothing else of it.
class MenuController {
public:
    explicit MenuController(DownMenu& sheet) : menu(sheet) {}

    DownMenu& Menu() const { return menu; }
    void OpenMenu(const std::vector<DownMenu::ButtonData>& entries) { menu.OpenMenu(entries); }
    void CloseMenu() { menu.Close(); }

private:
    DownMenu& menu;
};

/// One row of the sheet.
class MenuButton : public NodeComponent {
    Q_OBJECT

public:
    void Init(const DownMenu::ButtonData& data, int index);
    Q_INVOKABLE void OnClick() { Run(Action(onClick)); }

private:
    Action onClick;
};

/// Asks before something is deleted. It hides itself before it runs the answer's action.
class DialogMenu : public Component {
    Q_OBJECT

public:
    void SetInfoText(const QString& text) { view_.SetText("Text", text); }
    void Open(Action confirm, Action cancel = {});
    bool IsOpen() const { return view_.IsOpen(); }

    Q_INVOKABLE void OnConfirm();
    Q_INVOKABLE void OnCancel();

private:
    View view_{"ChatDialogMenu", Layer::Notices, this};
    Action onConfirm;
    Action onCancel;
};

} // namespace fablewick::chat
