/*
 * Gives members of MyLibrary, StoryPoster, GenreView, ChapterList and AuthorPage small bodies that
 * load and show nothing. The Create methods attach the component to a plain child node, with no
 * template opened. The same signatures for the first four classes are defined in their own .cpp
 * files, so one program can link only one of the two sets.
 */
#include "chatstories/authoring/author/AuthorPage.h"
#include "chatstories/authoring/library/ChapterList.h"
#include "chatstories/authoring/library/GenreView.h"
#include "chatstories/authoring/library/MyLibrary.h"
#include "chatstories/authoring/library/StoryPoster.h"

namespace fablewick::chat {

void MyLibrary::AddReadableStory(const StoryModel::TableData&) {
    (void)readableBlock;
}
void MyLibrary::OpenStoryPage(int) {}
void MyLibrary::OpenSearch() {}
StoryPoster& StoryPoster::Create(ModuleC& module, Node& container) {
    return *container.AddChild("Poster")->AddComponent<StoryPoster>(module);
}
// The row is not stored, so StoryId() stays 0.
void StoryPoster::Init(const StoryModel::TableData&, Callback<int>) {
    (void)module;
    (void)replaced_;
}
void StoryPoster::Init(const StoryModel::Data&, Callback<int>) {}
void StoryPoster::UpdateInfo(const StoryModel::Data&) {}
void StoryPoster::UpdatePoster(const Sprite&) {}
GenreView& GenreView::Create(ModuleC& module, Node& container) {
    return *container.AddChild("Genre")->AddComponent<GenreView>(module);
}
// Id() keeps returning the id of a default Genre.
void GenreView::Init(const StoryModel::Genre&, Callback<int>) {
    (void)module;
}
void GenreView::Select() {}
void GenreView::Unselect() {}
// Only the story's id is kept; no rows are made and the action is dropped.
void ChapterList::Init(const std::vector<StoryModel::ChapterTableData>&, int story, Action) {
    storyId = story;
}
AuthorPage& AuthorPage::Create(ModuleC& module, Node& container) {
    return *container.AddChild("Author")->AddComponent<AuthorPage>(module);
}
AuthorPage& AuthorPage::Open(ModuleC& module, int) {
    return *new AuthorPage(module);
}
void AuthorPage::Init() {
    (void)module;
    (void)authorId;
    (void)stories_;
    (void)likes_;
}
// The number passed is ignored, and authorId is left as it was.
void AuthorPage::Init(int) {}
void AuthorPage::OnSub() {}
void AuthorPage::OnUnsub() {}
void AuthorPage::OpenSocialRef() {}
void AuthorPage::OnEdit() {}
void AuthorPage::OnNewStory() {}

} // namespace fablewick::chat
