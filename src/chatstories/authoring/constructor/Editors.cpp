#include "chatstories/authoring/constructor/Editors.h"

#include "chatstories/authoring/ModuleC.h"
#include "chatstories/authoring/constructor/ConstuctorController.h"
#include "core/theme/Theme.h"
#include "platform/base/Format.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"

namespace fablewick::chat {
namespace {

constexpr auto counterFormat = "{0}/{1}";
constexpr QColor activeColor = Theme::gold;
constexpr QColor defaultColor = Theme::mist;

} // namespace

void BigInput::Awake() {
    Part<InputField>("Input").SetCharacterLimit(module.ChapterSettings.MaxCharInReplicaLimit);
    OnChange();
}

void BigInput::Open() {
    Show();
    Part<InputField>("Input").Focus();
}

void BigInput::Setup(const QString& heroName, const Sprite& heroImage) {
    Part<Label>("HeroName").SetText(heroName);
    Part<Picture>("HeroImage").SetSprite(heroImage);
}

QString BigInput::InputText() const { return Part<InputField>("Input").Text(); }

void BigInput::SetInputText(const QString& text) {
    Part<InputField>("Input").SetText(text);
    OnChange();
}

void BigInput::OnSend() { module.Constuctor->AddTextReplica(); }

void BigInput::OnChange() {
    const int length = int(InputText().size());
    const QColor color = length > 0 ? activeColor : defaultColor;
    Part<Button>("SendButton").SetInteractable(length > 0);
    Part<Picture>("SendButton/Icon").SetColor(color);
    auto& countText = Part<Label>("Counter");
    countText.SetColor(color);
    countText.SetText(Format(counterFormat, length, module.ChapterSettings.MaxCharInReplicaLimit));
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

QString ReplicaEditor::text() const { return Part<InputField>("Input").Text(); }

void ReplicaEditor::Save() {
    Run(onSave, index);
    Close();
}

void ReplicaEditor::OnChange() {
    Part<Button>("AtEndButton").SetInteractable(!text().isEmpty());
    Part<Label>("Counter").SetText(Format(counterFormat, int(text().size()), module.ChapterSettings.MaxCharInReplicaLimit));
}

void ImageEditor::Init(const QString& name, Callback<const Sprite&, const QString&> save) {
    onSave = std::move(save);
    imageName = name;
    picked_ = {};
    Part<Picture>("Image").SetSprite({});
    const auto show = [this, name](const Sprite& stored) {
        if (name == imageName && !picked_) Part<Picture>("Image").SetSprite(stored);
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
