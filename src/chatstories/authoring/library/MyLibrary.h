#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

class CategoryView;
class SearchController;

/// The library: a shelf of the stories under way, a shelf for each genre, and the search.
class MyLibrary : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    void Init(const std::vector<StoryModel::Genre>& genres);
    void OpenStoryPage(int storyId);
    /// Puts a story that the player has just begun on the reading shelf.
    void AddReadableStory(const StoryModel::TableData& row);
    void OpenAllStories(const StoryModel::Genre& genre);
    Q_INVOKABLE void OpenSearch();

private:
    /// Where no genre has a story in the player's language, one note says so in place of the shelves.
    void ShowWhetherEmpty();

    CategoryView* readableBlock = nullptr;
    std::vector<CategoryView*> genreShelves;
    SearchController* search = nullptr;
};

} // namespace fablewick::chat
