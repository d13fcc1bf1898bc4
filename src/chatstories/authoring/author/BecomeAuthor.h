#pragma once

#include "chatstories/widgets/Screen.h"

namespace fablewick {
struct Social_TempSocialApiData;
}

namespace fablewick::chat {

/// The way to becoming an author: a sign-in, two pages of information and a description.
class BecomeAuthor : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// The action runs once the player is an author and has passed every window. A player who came to read is
    /// spoken to as a reader, who may write later.
    void OpenBecomeAuthorDialog(Action action, bool toRead = false);

private:
    template <class Window>
    Window& OpenWindow(const QString& templateName);
    void OpenInfoWindows();
    void End();

    QString username;
    QString photo;
    Action callback;
    bool toRead_ = false;
};

class BecomeAuthorAuth : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// The first action takes the full name and the picture's address.
    void Init(Callback<QString, QString> onAuthor, Action onClosed, bool toRead);
    Q_INVOKABLE void BecomeAuthor();
    void Close() override { Run(onClose); }

private:
    void OnNewId(int id, const Social_TempSocialApiData& profile);

    Callback<QString, QString> callback;
    Action onClose;
};

class BecomeAuthorInfoWindow : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// Other words than the template's, for a player who came to read.
    void Init(Action action, const char* titleKey = nullptr, const char* textKey = nullptr);
    Q_INVOKABLE void Next();
    void OnBackKey() override { Next(); }

private:
    Action callback;
};

class BecomeAuthorDescription : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    void Init(const QString& name, const QString& photoUrl, Action action, bool toRead);
    Q_INVOKABLE void UpdateAuthorDescription();
    Q_INVOKABLE void Later() { Run(callback); }
    void OnBackKey() override { Later(); }

private:
    Action callback;
};

} // namespace fablewick::chat
