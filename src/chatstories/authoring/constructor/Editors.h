#pragma once

#include "chatstories/authoring/constructor/Panel.h"
#include "platform/media/Sprite.h"

namespace fablewick::chat {

class LetterCounter;

/// The input at the bottom, in which the next message is typed. Closing it keeps the text.
class BigInput : public Panel {
    Q_OBJECT

public:
    using Panel::Panel;

    /// Shows the input and takes the keyboard.
    void Open();
    /// Says who speaks.
    void Setup(const QString& heroName, const Sprite& heroImage);
    QString InputText() const;
    void SetInputText(const QString& text);

    Q_INVOKABLE void OnSend();
    Q_INVOKABLE void OnChange();

protected:
    void Awake() override;

private:
    LetterCounter* input = nullptr;
};

/// Edits a text message, or takes one that is to be inserted.
class ReplicaEditor : public Panel {
    Q_OBJECT

public:
    using Panel::Panel;

    /// An empty text is that of a new message, which may go to the end instead.
    void Init(const QString& initial, Callback<int> save, int saveIndex);
    QString text() const;

    Q_INVOKABLE void Save();
    Q_INVOKABLE void Cancel() { Close(); }
    Q_INVOKABLE void OnChange();

private:
    Callback<int> onSave;
    int index = 0;
};

/// Replaces the picture of a message.
class ImageEditor : public Panel {
    Q_OBJECT

public:
    using Panel::Panel;

    /// `save` gets a picture only when one was picked.
    void Init(const QString& name, Callback<const Sprite&, const QString&> save);

    Q_INVOKABLE void OpenExplorer();
    Q_INVOKABLE void Save();
    Q_INVOKABLE void Cancel() { Close(); }

private:
    Callback<const Sprite&, const QString&> onSave;
    QString imageName;
    Sprite picked_;
};

/// What can be done with the selected message.
class EditMenu : public Panel {
public:
    using Panel::Panel;

    void Init(bool isText);
    void OnBackKey() override { Host().CallHandler("Unselect"); }
};

} // namespace fablewick::chat
