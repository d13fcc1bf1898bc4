#pragma once

#include "chatstories/widgets/Screen.h"

#include <optional>

namespace fablewick::chat {

class GenreView;
class StoryInfoEditing;

/// The choice of a genre: the first step of a new story, or a change from the story's form.
class GenreSelection : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// For a new story.
    void Init();
    void Init(int genreId, StoryInfoEditing& form);

    /// Makes the next or save button usable: a genre is chosen.
    void ActivateButton();
    Q_INVOKABLE void Next();
    Q_INVOKABLE void OnSave();
    void Close() override;

private:
    /// Selects that genre's tile, or else the first.
    void BuildTiles(std::optional<int> genreId);
    void OnSelect(int genreId);

    std::vector<GenreView*> genreViews;
    QPointer<StoryInfoEditing> storyInfoEditing;
    bool forNewStory_ = false;
    int selectedGenreId = 0;
};

} // namespace fablewick::chat
