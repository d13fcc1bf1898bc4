/*
 * Runs the panels that take a message's text or picture, and the menu that offers text or picture
 * editing. None of them changes the chapter itself: BigInput tells the constructor to add what was
 * typed, while ReplicaEditor and ImageEditor report through the callback given to Init. Since the
 * panels are hidden and shown again rather than remade, Init must overwrite whatever the last
 * message left behind.
 */
#include "chatstories/authoring/constructor/Editors.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/constructor/ConstuctorController.h"
#include "chatstories/widgets/LetterCounter.h"
#include "platform/base/Format.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"

namespace fablewick::chat {
namespace {

constexpr auto counterFormat = "{0}/{1}";

} // namespace

void BigInput::Awake() {
    // The other methods reach the text through this field, OnChange included, so it has to be set
    // first.
    input = Host().AddComponent<LetterCounter>(module.ChapterSettings.MaxCharInReplicaLimit);
    OnChange();
}

void BigInput::Open() {
    Show();
    input->Open();
}

void BigInput::Setup(const QString& heroName, const Sprite& heroImage) {
    Part<Label>("HeroName").SetText(heroName);
    Part<Picture>("HeroImage").SetSprite(heroImage);
}

QString BigInput::InputText() const {
    return input->InputText();
}

void BigInput::SetInputText(const QString& text) {
    input->SetInputText(text);
    // Text set by code must also update the send button, which is usable only while there is text.
    OnChange();
}

void BigInput::OnSend() {
    module.Constuctor->AddTextReplica();
}

void BigInput::OnChange() {
    Part<Button>("SendButton").SetInteractable(!InputText().isEmpty());
}

void ReplicaEditor::Init(const QString& initial, Callback<int> save, int saveIndex) {
    onSave = std::move(save);
    index = saveIndex;
    Part("AtEndButton").SetActive(initial.isEmpty());
    auto& input = Part<InputField>("Input");
    input.SetCharacterLimit(module.ChapterSettings.MaxCharInReplicaLimit);
    input.SetText(initial);
    input.Focus();
    OnChange();
}

QString ReplicaEditor::text() const {
    return Part<InputField>("Input").Text();
}

// The constructor closes the editor once it has taken the text; a refused text stays to be mended.
void ReplicaEditor::Save() {
    // The callback gets the place alone and has to fetch the words through text().
    if (onSave)
        onSave(index);
    else
        Close();
}

void ReplicaEditor::OnChange() {
    // With 12 characters and a limit of 200 the counter reads "12/200". QString counts UTF-16
    // units, so many emoji count as two.
    Part<Button>("AtEndButton").SetInteractable(!text().isEmpty());
    Part<Label>("Counter").SetText(
        Format(counterFormat, int(text().size()), module.ChapterSettings.MaxCharInReplicaLimit));
}

void ImageEditor::Init(const QString& name, Callback<const Sprite&, const QString&> save) {
    onSave = std::move(save);
    imageName = name;
    // Without this, a picture picked for an earlier message would be saved into this one.
    picked_ = {};
    Part<Picture>("Image").SetSprite({});
    // The stored picture may arrive late. If Init has since moved from "a" to "b", the answer for
    // "a" is dropped, and a picture already picked is not covered.
    const auto show = [this, name](const Sprite& stored) {
        if (name == imageName && !picked_)
            Part<Picture>("Image").SetSprite(stored);
    };
    module.StoryContainer.LoadChapterImage(name, {this, show});
}

void ImageEditor::OpenExplorer() {
    const auto show = [this](const Sprite& picture) {
        picked_ = picture;
        Part<Picture>("Image").SetSprite(picture);
    };
    module.Gallery.GetImage(ImageFromGalery::MessageSize, Bind(this, show));
}

void ImageEditor::Save() {
    Run(onSave, picked_, imageName);
    Close();
}

void EditMenu::Init(bool isText) {
    Part("TextEdit").SetActive(isText);
    Part("ImageEdit").SetActive(!isText);
}

} // namespace fablewick::chat
