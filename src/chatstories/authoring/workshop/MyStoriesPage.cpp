/*
 * Builds the author's workshop: the author's card first, then the story ids, then one request per
 * id for its poster. The posters are kept by story id, both to tell when the last has arrived and
 * to connect a story's page to the poster that must follow its edits.
 */
#include "chatstories/authoring/workshop/MyStoriesPage.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/author/AuthorPage.h"
#include "chatstories/authoring/library/StoryPoster.h"
#include "chatstories/authoring/workshop/GenreSelection.h"
#include "chatstories/authoring/workshop/StoryInfo.h"

namespace fablewick::chat {

void MyStoriesPage::Init(Action callback) {
    AuthorPage& authorPage = AuthorPage::Create(module, Part("Author"));
    authorPage.onNewStory = [this] { NewStory(); };
    authorPage.Init();

    const auto giveUp = [this] {
        module.ReportFailure(this);
        Close();
    };
    const auto loadRows = [this, callback, giveUp](const std::vector<int>& ids) {
        const auto place = [this, callback, count = ids.size()](const StoryModel::TableData& row) {
            posters[row.id] = &StoryPoster::Create(module, Part("Posters"));
            posters[row.id]->Init(row, [this](int storyId) { OpenStoryPage(storyId); });
            // Answers may come in any order, so the posters in place are counted: with three ids
            // the third to arrive runs the callback. This relies on the ids being distinct.
            if (posters.size() == count)
                Run(callback);
        };
        Part("NoStories").SetActive(ids.empty());
        // Without stories no request goes out and place never runs, so the callback has to run
        // here.
        if (ids.empty())
            Run(callback);
        for (const int id : ids)
            module.Socket.GetTableData(id, {this, place, giveUp});
    };
    module.Socket.GetMyStories({this, loadRows, giveUp});
}

void MyStoriesPage::OpenStoryPage(int storyId) {
    auto* page = module.Open<StoryInfo>("ChatStoryInfo");
    module.Loading.Show(page);
    // Connected before the page loads, so that later edits reach the poster while this screen is
    // hidden.
    connect(page, &StoryInfo::OnInfoChanged, posters.at(storyId), &StoryPoster::UpdateInfo);
    connect(page, &StoryInfo::OnPosterChanged, posters.at(storyId), &StoryPoster::UpdatePoster);
    page->Host().SetActive(false);
    // The two screens swap only once the story has loaded. If it fails, this callback is dropped
    // and the workshop stays visible.
    page->Init(storyId, Bind(this, [this, page] {
                   page->Host().SetActive(true);
                   module.Loading.Hide(page);
                   Host().SetActive(false);
               }));
}

void MyStoriesPage::NewStory() {
    Stage::Current().Open<GenreSelection>("ChatGenreSelection", Host(), module)->Init();
}

} // namespace fablewick::chat
