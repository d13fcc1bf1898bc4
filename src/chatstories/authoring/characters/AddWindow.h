#pragma once

#include "chatstories/authoring/constructor/Panel.h"
#include "chatstories/reading/model/StoryModel.h"
#include "platform/media/Sprite.h"

namespace fablewick::chat {

/// The window in which a character is created, given a new name or picture, or deleted.
class AddWindow : public Panel {
    Q_OBJECT

public:
    using Create = Callback<bool, const QString&, const Sprite&>;
    /// Gets a picture only when a new one was chosen.
    using Update = Callback<int, const QString&, const Sprite&>;

    using Panel::Panel;

    void Init(bool main, Create create);
    void Init(const StoryModel::Data::Hero& hero, const Sprite& picture, Update update, Callback<int> remove);

    Q_INVOKABLE void SelectAvatar();
    void OpenExplorer();
    void OpenAvatarGallery();
    Q_INVOKABLE void OnOk();
    Q_INVOKABLE void OnCancel();
    Q_INVOKABLE void OnDelete();
    Q_INVOKABLE void OnPutAside();
    void OnBackKey() override { OnCancel(); }

private:
    void Fill(bool isNew, const QString& name, const Sprite& picture);
    void Choose(const Sprite& picture);

    bool isMain = false;
    bool newHero = false;
    int heroId = 0;
    bool avatarSelected = false;
    Sprite chosen_;
    Create onCreate;
    Update onUpdate;
    Callback<int> onDelete;
};

} // namespace fablewick::chat
