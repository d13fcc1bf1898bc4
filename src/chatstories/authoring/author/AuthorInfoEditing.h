#pragma once

#include "chatstories/widgets/Screen.h"
#include "platform/media/Sprite.h"

namespace fablewick::chat {

/// The window in which authors change their description and link.
class AuthorInfoEditing : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// The action takes the description and the link, once they have been sent.
    void Init(const Sprite& picture, const QString& name, const QString& description,
              const QString& socialRef, Callback<QString, QString> action);
    Q_INVOKABLE void OnSave();
    Q_INVOKABLE void Cancel() { Close(); }

private:
    Callback<QString, QString> onSave;
};

} // namespace fablewick::chat
