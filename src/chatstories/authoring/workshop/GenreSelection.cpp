/*
 * Lays out the genres as tiles and passes the chosen one to the story's form. For a new story it
 * opens the form itself and hides behind it; otherwise it was opened from a form and hands the
 * choice back. forNewStory_ decides which button shows and what closing does to the form.
 */
#include "chatstories/authoring/workshop/GenreSelection.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/library/GenreView.h"
#include "chatstories/authoring/workshop/StoryInfoEditing.h"
#include "platform/scene/Button.h"

namespace fablewick::chat {

void GenreSelection::Init() {
    // Set before BuildTiles, which reads it to choose the button.
    forNewStory_ = true;
    BuildTiles({});
}

void GenreSelection::Init(int genreId, StoryInfoEditing& form) {
    storyInfoEditing = &form;
    BuildTiles(genreId);
}

void GenreSelection::BuildTiles(std::optional<int> genreId) {
    Part("NextButton").SetActive(forNewStory_);
    Part("SaveButton").SetActive(!forNewStory_);
    const auto build = [this, genreId](const std::vector<StoryModel::Genre>& genres) {
        for (const StoryModel::Genre& genre : genres) {
            GenreView& tile = GenreView::Create(module, Part("Genres"));
            tile.Init(genre, [this](int id) { OnSelect(id); });
            genreViews.push_back(&tile);
            // The first tile is selected at once, so a choice exists even when no id matches. With
            // genres 4, 7 and 9 and 7 wanted, 4 is selected first and 7 then replaces it.
            if (genreViews.size() == 1 || genre.id == genreId)
                tile.Select();
        }
    };
    module.Socket.GetGenres({this, build, module.Failure(this)});
}

void GenreSelection::OnSelect(int genreId) {
    selectedGenreId = genreId;
    // The chosen tile is cleared with the rest, so a mark that it set before this call would be
    // lost.
    for (GenreView* tile : genreViews)
        tile->Unselect();
    ActivateButton();
}

void GenreSelection::ActivateButton() {
    Part<Button>("NextButton").SetInteractable(true);
    Part<Button>("SaveButton").SetInteractable(true);
}

void GenreSelection::Next() {
    if (!storyInfoEditing)
        storyInfoEditing =
            Stage::Current().Open<StoryInfoEditing>("ChatStoryInfoEditing", *Host().Parent(), module);
    // The form gets this screen's node so that its Close can show the picker again. A second Next
    // reuses the same form.
    storyInfoEditing->Init(selectedGenreId, Host());
    storyInfoEditing->Host().SetActive(true);
    Host().SetActive(false);
}

void GenreSelection::OnSave() {
    storyInfoEditing->UpdateGenre(selectedGenreId);
    Close();
}

void GenreSelection::Close() {
    // A new story's form may be waiting hidden and would be left behind. A form that opened this
    // picker stays.
    if (forNewStory_ && storyInfoEditing)
        storyInfoEditing->Host().Destroy();
    Screen::Close();
}

} // namespace fablewick::chat
