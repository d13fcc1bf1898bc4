/*
 * Runs the library's search by typed text or by genre tile and shows the results as posters.
 * SearchController passes text to SearchStoryList directly, while a tile's click reaches it
 * through GenreLoader. Both ways clear the old results first, and a counter keeps late replies out
 * of the new ones.
 */
#include "chatstories/authoring/library/SearchController.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/library/GenreView.h"
#include "chatstories/authoring/library/MyLibrary.h"
#include "chatstories/authoring/library/StoryPoster.h"
#include "platform/scene/InputField.h"

namespace fablewick::chat {
namespace {

constexpr int AnyGenre = -1;

} // namespace

void SearchStoryList::Init(const QString& text) {
    Clear();
    if (!text.isEmpty())
        Search(AnyGenre, text);
}

void SearchStoryList::Init(int genreId) {
    Clear();
    Search(genreId, "");
}

void SearchStoryList::Clear() {
    // Raising the counter disowns requests still under way. If a reply was asked for at 4 and the
    // counter is now 5, both of its handlers return without touching the list.
    ++latestSearch_;
    Host().Require("Spinner")->SetActive(false);
    Host().Require("NothingFound")->SetActive(false);
    Host().Require("Posters")->DestroyChildren();
}

void SearchStoryList::Search(int genreId, const QString& text) {
    Host().Require("Spinner")->SetActive(true);
    // The counter is copied at the time of the request, so Clear has to run before Search.
    const auto fill = [this, search = latestSearch_](const std::vector<StoryModel::TableData>& rows) {
        if (search != latestSearch_)
            return;
        Host().Require("Spinner")->SetActive(false);
        Host().Require("NothingFound")->SetActive(rows.empty());
        for (const StoryModel::TableData& row : rows)
            StoryPoster::Create(module, *Host().Require("Posters")).Init(row, [this](int storyId) {
                module.Library->OpenStoryPage(storyId);
            });
    };
    const auto onFailure = [this, search = latestSearch_] {
        if (search != latestSearch_)
            return;
        // Clearing hides the spinner and leaves the list blank, without the "NothingFound" note,
        // which is kept for a successful but empty reply.
        Clear();
        module.ReportFailure(this);
    };
    module.Socket.GetStoryList(loadingLimit, 0, genreId, text, {this, fill, onFailure});
}

void GenreLoader::Setup() {
    // The flag is set before the reply comes, so that hiding and showing the tiles meanwhile does
    // not request them twice and double the tiles. A failure resets it, and the next OnEnable
    // tries again.
    if (std::exchange(loaded, true))
        return;
    const auto fill = [this](const std::vector<StoryModel::Genre>& genres) {
        for (const StoryModel::Genre& genre : genres) {
            genreList.push_back(&GenreView::Create(module, Host()));
            genreList.back()->Init(genre, [this](int genreId) { OnSelect(genreId); });
        }
    };
    const auto onFailure = [this] {
        loaded = false;
        module.ReportFailure(this);
    };
    module.Socket.GetGenres({this, fill, onFailure});
}

void GenreLoader::Unselect() {
    for (GenreView* tile : genreList)
        tile->Unselect();
}

// Runs inside GenreView::Select, which marks the chosen tile after this returns.
void GenreLoader::OnSelect(int genreId) {
    Unselect();
    onSelect_(genreId);
}

void SearchController::Awake() {
    searchStoryList = Part("Results").AddComponent<SearchStoryList>(module);
    genres_ = Part("Genres").AddComponent<GenreLoader>(
        module, [this](int genreId) { searchStoryList->Init(genreId); });
}

void SearchController::OnSearch(const QString& text) {
    genres_->Unselect();
    // The tiles give way to the results while there is text, and return when it is empty.
    genres_->Host().SetActive(text.isEmpty());
    searchStoryList->Init(text);
}

void SearchController::Close() {
    auto& inputField = Part<InputField>("SearchInput");
    inputField.Unfocus();
    inputField.SetText("");
    Host().SetActive(false);
    // Also drops a genre's results and selection, which can be there with the input field already
    // empty.
    OnSearch("");
}

} // namespace fablewick::chat
