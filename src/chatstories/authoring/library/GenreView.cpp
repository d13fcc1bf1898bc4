/*
 * Shows a genre as a named tile with a picture and a selection mark. Init must come before Select,
 * which hands the stored genre's id to the action.
 */
#include "chatstories/authoring/library/GenreView.h"

#include "chatstories/ModuleC.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

namespace fablewick::chat {

GenreView& GenreView::Create(ModuleC& module, Node& container) {
    return *Stage::Current().Open<GenreView>("ChatGenreTile", container, module);
}

void GenreView::Init(const StoryModel::Genre& shown, Callback<int> action) {
    genre = shown;
    onSelect = std::move(action);
    Host().SetName("Genre" + QString::number(genre.id));
    Host().Require<Label>("Name")->SetText(Localiz::G(genre.name));
    const auto show = [this](const Sprite& picture) { Host().Require<Picture>("Image")->SetSprite(picture); };
    module.StoryContainer.LoadGenreImage(genre.image_name, {this, show, {}});
}

void GenreView::Select() {
    // The action comes first because GenreLoader's handler unselects every tile, this one
    // included. Marking the tile before it would lose the mark at once.
    Run(onSelect, genre.id);
    Host().Require("Selection")->SetActive(true);
}

void GenreView::Unselect() {
    Host().Require("Selection")->SetActive(false);
}

} // namespace fablewick::chat
