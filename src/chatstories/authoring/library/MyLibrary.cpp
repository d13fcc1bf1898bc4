/*
 * Fills the library with shelves and routes their clicks to story pages, full genre lists and the
 * search. Init puts the reading shelf first and a shelf for each genre after it. As each genre
 * shelf gets its answer, ShowWhetherEmpty decides anew between the shelves and the "Nothing" note.
 */
#include "chatstories/authoring/library/MyLibrary.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/library/AllStoriesList.h"
#include "chatstories/authoring/library/CategoryView.h"
#include "chatstories/authoring/library/LibraryHelpers.h"
#include "chatstories/authoring/library/SearchController.h"
#include "core/texts/Localiz.h"
#include "platform/scene/Label.h"

#include <algorithm>

namespace fablewick::chat {

void MyLibrary::Init(const std::vector<StoryModel::Genre>& genres) {
    Node& blockContainer = Part("Content");
    const auto addShelf = [&] {
        return Stage::Current().Open<CategoryView>("ChatShelf", blockContainer, module);
    };
    const auto openStory = [this](int storyId) { OpenStoryPage(storyId); };
    readableBlock = addShelf();
    readableBlock->Init(openStory);
    for (const StoryModel::Genre& genre : genres) {
        // The shelf joins the list before its Init, so that an answer arriving at once already
        // counts it.
        genreShelves.push_back(addShelf());
        genreShelves.back()->Init(
            genre, openStory, [this](const StoryModel::Genre& chosen) { OpenAllStories(chosen); },
            [this] { ShowWhetherEmpty(); });
    }
    // The shelves were appended after the note, which therefore has to be moved below them.
    Part("Nothing").SetSiblingIndex(blockContainer.ChildCount() - 1);
    ShowWhetherEmpty();
    Node::RebuildLayouts();
}

void MyLibrary::ShowWhetherEmpty() {
    // A shelf still waiting does not count as empty: with two of three genres answered empty, all
    // three shelves stay. With no genres at all the test is true and the note shows.
    const bool empty = std::ranges::all_of(genreShelves, &CategoryView::IsEmpty);
    for (CategoryView* shelf : genreShelves)
        shelf->Host().SetActive(!empty);
    Part("Nothing").SetActive(empty);
    // Below the stories under way the words alone say it, and say why those stand above in their own
    // language.
    const bool reading = readableBlock->Host().IsActive();
    Part("Nothing/Picture").SetActive(!reading);
    Part<Label>("Nothing/Text")
        .SetText(Localiz::G(reading ? "chat_library_none_reading_text" : "chat_library_none_text"));
}

void MyLibrary::OpenStoryPage(int storyId) {
    LoadAndOpenStory(module, this, storyId);
}

void MyLibrary::AddReadableStory(const StoryModel::TableData& row) {
    // The shelf must be active before ShowWhetherEmpty, which reads that state to choose the
    // note's words.
    readableBlock->Host().SetActive(true);
    readableBlock->InitStory(row, [this](int storyId) { OpenStoryPage(storyId); });
    ShowWhetherEmpty();
}

void MyLibrary::OpenAllStories(const StoryModel::Genre& genre) {
    module.Open<AllStoriesList>("ChatAllStories")->Init(genre);
}

void MyLibrary::OpenSearch() {
    // The search is built on first use and then reused, since its Close only hides it.
    if (!search)
        search = Stage::Current().Open<SearchController>("ChatSearch", Host(), module);
    search->Host().SetActive(true);
}

} // namespace fablewick::chat
