/*
 * One window serves both for making a character and for editing one: the two Init overloads store
 * the callbacks for their case, and Fill resets what they share. A picture from the device or the
 * gallery waits in chosen_ until OnOk has checked the input and passed it to onCreate or onUpdate.
 * The window itself writes nothing to the story. It can be shown many times, so an Init must come
 * before each new use.
 */
#include "chatstories/authoring/characters/AddWindow.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/characters/AvatarGallery.h"
#include "chatstories/authoring/characters/CharacterList.h"
#include "chatstories/authoring/constructor/ConstuctorController.h"
#include "chatstories/authoring/model/ChapterEditor.h"
#include "core/texts/Localiz.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"

namespace fablewick::chat {

// heroId keeps its former value here. That does no harm, since OnOk goes by newHero and Fill hides
// the buttons that would use the id.
void AddWindow::Init(bool main, Create create) {
    isMain = main;
    onCreate = std::move(create);
    Fill(true, {}, {});
}

void AddWindow::Init(const StoryModel::Data::Hero& hero, const Sprite& picture, Update update,
                     Callback<int> remove) {
    isMain = hero.id == StoryModel::MainHeroId;
    heroId = hero.id;
    onUpdate = std::move(update);
    onDelete = std::move(remove);
    Fill(false, hero.name, picture);
}

void AddWindow::Fill(bool isNew, const QString& name, const Sprite& picture) {
    newHero = isNew;
    // An existing character counts as having an avatar already, while a new one has none until
    // Choose runs. chosen_ is emptied so that a picture from the last use is not handed on.
    avatarSelected = !isNew;
    chosen_ = {};
    Part<Label>("Title").SetText(Localiz::G(isNew ? "chat_add_hero" : "chat_edit"));
    Part("CancelButton").SetActive(isNew);
    Part("DeleteButton").SetActive(!isNew);
    Part("PutAsideButton").SetActive(!isNew);
    Part<Picture>("Image").SetSprite(picture ? picture : Sprite::Builtin("chat/default_hero_image"));
    auto& inputText = Part<InputField>("Name");
    inputText.SetCharacterLimit(module.ChapterSettings.HeroNameLimit);
    inputText.SetText(name);
}

void AddWindow::SelectAvatar() {
    module.Sheet.OpenMenu({{"chat_gallery", Bind(this, [this] { OpenAvatarGallery(); })},
                           {"chat_phone_galery", Bind(this, [this] { OpenExplorer(); })}});
}

void AddWindow::OpenExplorer() {
    module.Gallery.GetImage(ImageFromGalery::CharacterSize,
                            Bind(this, [this](const Sprite& picture) { Choose(picture); }));
}

void AddWindow::OpenAvatarGallery() {
    const auto take = [this](const QString& name, const Sprite& picture) {
        // An avatar without a name leaves the typed name alone.
        if (!name.isEmpty())
            Part<InputField>("Name").SetText(name);
        Choose(picture);
    };
    auto* gallery = module.Open<AvatarGallery>("ChatAvatarGallery");
    module.Loading.Show(gallery);
    // The overlay belongs to the gallery, so its callback captures the gallery and the loading
    // object and does not depend on this window.
    gallery->Init([&loading = module.Loading, gallery] { loading.Hide(gallery); }, Bind(this, take));
}

void AddWindow::Choose(const Sprite& picture) {
    chosen_ = picture;
    avatarSelected = true;
    Part<Picture>("Image").SetSprite(picture);
}

// A refused name or missing avatar only shows a toast, and the window stays as it was.
void AddWindow::OnOk() {
    const QString name = Part<InputField>("Name").Text();
    StoryContainer& story = module.StoryContainer;
    const ChapterEditor rules(story.Data(), story.ChapterData(), module.ChapterSettings, story.BadWords);
    if (const Status valid = rules.CheckHero(name, avatarSelected); !valid)
        return module.Toast.Show(Localiz::G(valid.Message()));
    if (newHero)
        Run(onCreate, isMain, name, chosen_);
    else
        Run(onUpdate, heroId, name, chosen_);
    // This must follow the callbacks: they take chosen_ by reference, and OnCancel empties it.
    OnCancel();
}

void AddWindow::OnCancel() {
    Fill(newHero, {}, {});
    Close();
}

// Plain Close is used and not OnCancel, which would wipe the fields. If the player declines,
// Show() brings the window back with what was typed.
void AddWindow::OnDelete() {
    Close();
    module.Dialog.SetInfoText(Localiz::G("chat_confirm_hero_delete"));
    module.Dialog.Open(Bind(this, [this] { Run(onDelete, heroId); }), Bind(this, [this] { Show(); }));
}

void AddWindow::OnPutAside() {
    OnCancel();
    // OnCancel does not touch heroId, so it still names the character being edited.
    StoryEditor::DeleteHero(*module.Constuctor, heroId);
}

} // namespace fablewick::chat
