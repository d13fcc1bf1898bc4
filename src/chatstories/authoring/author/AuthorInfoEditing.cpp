/*
 * Fills the window with the author's present details and, on saving, sends the edited texts and
 * hands them to the caller's action.
 */
#include "chatstories/authoring/author/AuthorInfoEditing.h"

#include "chatstories/ModuleC.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"

namespace fablewick::chat {

void AuthorInfoEditing::Init(const Sprite& picture, const QString& name, const QString& description,
                             const QString& socialRef, Callback<QString, QString> action) {
    onSave = std::move(action);
    Part<Picture>("Photo").SetSprite(picture);
    Part<Label>("Name").SetText(name);
    Part<InputField>("DescriptionInput").SetText(description);
    Part<InputField>("LinkInput").SetText(socialRef);
}

void AuthorInfoEditing::OnSave() {
    const QString description = Part<InputField>("DescriptionInput").Text();
    const QString socialRef = Part<InputField>("LinkInput").Text();
    // When the request does not go out, Sent reports it and the window stays open with the typed
    // text, so the author can try again.
    if (!module.Sent(module.Socket.UpdateAuthorDescription(description, socialRef), this))
        return;
    Run(onSave, description, socialRef);
    Close();
}

} // namespace fablewick::chat
