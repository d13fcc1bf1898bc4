/*
 * Loads a story's card, poster and chapter rows, and reports once when the last of them is in. A
 * shared counter, loading_, tracks the outstanding parts: Init starts it, AddRows raises it for
 * each chapter, and OnPartLoaded lowers it. Later edits come from the form through UpdateInfo and
 * UpdatePoster, which redraw the card and signal the change to listeners.
 */
#include "chatstories/authoring/workshop/StoryInfo.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/workshop/ChapterView.h"
#include "chatstories/authoring/workshop/MyStoriesPage.h"
#include "chatstories/authoring/workshop/StoryInfoEditing.h"
#include "chatstories/reading/chat/StoryChat.h"
#include "chatstories/reading/comments/StoryFeedback.h"
#include "core/texts/Localiz.h"

namespace fablewick::chat {

void StoryInfo::Init(int id, Action callback) {
    storyId = id;
    onLoaded_ = std::move(callback);
    // One part is the poster, the other the story's data together with its chapter table. With two
    // chapters and the poster in first, the counter goes 2, 1, then up to 3 for the rows, 2 when
    // AddRows ends, and 0 after both chapters.
    loading_ = 2;
    const auto showPoster = [this](const Sprite& poster) {
        Part<Picture>("Poster").SetSprite(poster);
        OnPartLoaded();
    };
    const auto showStory = [this](const StoryModel::Data& data) {
        ShowInfo(data);
        Part<Label>("Language").SetText(data.language.toUpper());
        // Asked for only after the data is in, since AddRows looks up the main hero in the
        // container.
        module.Socket.GetChaptersTableData(storyId, false,
                                           {this, [this](const auto& table) { AddRows(table); }, GiveUp()});
    };
    module.StoryContainer.LoadPoster(storyId, {this, showPoster, GiveUp()});
    module.StoryContainer.LoadData(storyId, {this, showStory, GiveUp()});
}

Action StoryInfo::GiveUp() {
    return [this] {
        // Dropped first, so that a part arriving late cannot announce the page as loaded.
        onLoaded_ = {};
        module.ReportFailure(this);
        Close();
    };
}

void StoryInfo::ShowInfo(const StoryModel::Data& data) {
    Part<Picture>("Flag").SetSprite(module.Language.GetSpriteByName(data.language));
    Part<Label>("Language").SetText(data.language);
    Part<Label>("Name").SetText(data.name);
    Part<Label>("Description").SetText(data.description);
    ShowGenreName(module, data.genreId, Part<Label>("Genre"));
}

void StoryInfo::AddRows(const std::vector<StoryModel::ChapterTableData>& table) {
    const auto* mainHero = module.StoryContainer.GetHero(StoryModel::MainHeroId);
    const bool haveMainChar = mainHero && !mainHero->name.isEmpty();
    for (const StoryModel::ChapterTableData& row : table) {
        // Row 0 stands for the story itself: its state decides whether OpenMenu offers editing,
        // and it gets no view.
        if (row.chapter_number == 0) {
            status = row.status;
            continue;
        }
        // The view is made before its chapter is requested, so the rows keep the table's order
        // whichever chapter arrives first.
        auto* view = Stage::Current().Open<ChapterView>("ChatChapterView", Part("Chapters"), module, *this);
        const auto fill = [this, view, row, haveMainChar](const StoryModel::ChapterData& chapter) {
            view->Init(row.chapter_number, chapter, row.status, haveMainChar);
            OnPartLoaded();
        };
        // Raised before the request, so that an answer given at once finds itself counted.
        ++loading_;
        module.StoryContainer.LoadChapter(row.chapter_number, {this, fill, GiveUp()});
    }
    // Gives up the table's own share, held until here so that the counter cannot reach 0 between
    // two rows. A story without chapters finishes through this call.
    OnPartLoaded();
}

void StoryInfo::OnPartLoaded() {
    // The callback is taken out before it runs, so it cannot run twice.
    if (--loading_ == 0)
        Run(std::exchange(onLoaded_, {}));
}

Sprite StoryInfo::Poster() const {
    return Part<Picture>("Poster").GetSprite();
}

void StoryInfo::UpdatePoster(const Sprite& poster) {
    Part<Picture>("Poster").SetSprite(poster);
    emit OnPosterChanged(poster);
}

void StoryInfo::UpdateInfo(const StoryModel::Data& data) {
    ShowInfo(data);
    emit OnInfoChanged(data);
}

void StoryInfo::Back() {
    // The workshop was hidden when this page opened, so it must be shown again before the page
    // goes.
    if (module.MyStoriesPage)
        module.MyStoriesPage->Host().SetActive(true);
    Close();
}

void StoryInfo::AddChapter() {
    const auto write = [this](int number) {
        module.OpenNewChapter(storyId, number);
        module.Loading.Hide(this);
        Close();
    };
    module.Loading.Show(this);
    module.Socket.CreateChapter(storyId, {this, write, module.Failure(this)});
}

void StoryInfo::OpenMenu() {
    std::vector<DownMenu::ButtonData> entries;
    if (StoryModel::Status::IsDraft(status))
        entries.push_back({"chat_edit", Bind(this, [this] { OnEdit(); })});
    entries.push_back({"chat_delete", Bind(this, [this] { OnDelete(); }), true});
    module.Sheet.OpenMenu(entries);
}

void StoryInfo::OnEdit() {
    module.Open<StoryInfoEditing>("ChatStoryInfoEditing")->Init(*this);
}

void StoryInfo::OnDelete() {
    // Runs when the server has answered, not on the confirming tap, so a failed request leaves the
    // page open.
    const auto leave = [this] {
        module.Loading.Hide(this);
        module.OpenMyStoriesPage();
        Close();
    };
    module.Dialog.SetInfoText(Localiz::G("chat_confirm_story_delete"));
    module.Dialog.Open(Bind(this, [this, leave] {
        module.Loading.Show(this);
        module.Socket.DeleteStory(storyId, {this, leave, module.Failure(this)});
    }));
}

void StoryInfo::OnRead(int chapterNumber, const StoryModel::ChapterData& chapter, Action callback) {
    module.Open<StoryChat>("ChatStoryChat")->Init(storyId, chapterNumber, chapter, callback, true);
}

void StoryInfo::OpenStoryFeedback(int chapterNumber) {
    module.Open<StoryFeedback>("ChatStoryFeedback")->Init(chapterNumber);
}

} // namespace fablewick::chat
