/*
 * Shows a story's card and leads from it into the reader. Init fills in what the story data holds
 * and requests the rest; the chapters and the server's row may arrive in either order, and the
 * read button waits for both. Progress lives in the ReadingStories record found through
 * module.Reading, which is null until the story has one. Read passes the age gate if it applies,
 * then OpenStoryChat creates or rewinds the record, loads the story and the chapter, and opens the
 * reader. The page closes once the reader is ready.
 */
#include "chatstories/reading/page/StoryPage.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/author/AuthorPage.h"
#include "chatstories/authoring/library/ChapterList.h"
#include "chatstories/authoring/library/MyLibrary.h"
#include "chatstories/reading/chat/StoryChat.h"
#include "chatstories/reading/comments/CommentController.h"
#include "chatstories/reading/comments/ReportView.h"
#include "core/texts/Localiz.h"
#include "core/theme/Theme.h"
#include "core/widgets/AnimHelper.h"
#include "economy/ModuleHelper.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"
#include "social/model/Social_Data.h"

namespace fablewick::chat {
namespace {

constexpr float PosterFadeSeconds = 0.2F;
/// Past this the count shows as "1k+", so the pages after it are not asked for.
constexpr int MostCommentsCounted = 1000;
constexpr QColor likeColor = Theme::rose;

// A state without a text key is shown as the server spells it.
QString StatusText(const QString& status) {
    const char* key = StoryModel::Status::Key(status);
    return key ? Localiz::G(key) : status;
}

} // namespace

void StoryPage::Init(const StoryModel::Data& storyData) {
    storyId = storyData.id;
    authorId = storyData.authorId;
    Part<Label>("StoryName").SetText(storyData.name);
    Part<Label>("AuthorName").SetText(storyData.authorName);
    Part<Label>("Description").SetText(storyData.description);
    Part<Label>("Status").SetText(StatusText(storyData.status));
    LoadPictures();

    // The genre id is copied, because `storyData` may be gone when the list arrives.
    const auto showGenre = [this, genreId = storyData.genreId](const std::vector<StoryModel::Genre>& genres) {
        const auto genre = std::ranges::find(genres, genreId, &StoryModel::Genre::id);
        if (genre == genres.end())
            return;
        Part<Label>("Genre/Text").SetText(Localiz::G(genre->name));
        Part("Genre").SetActive(true);
    };
    // Shared by the two requests that the read button waits for. It stops the spinner but does not
    // enable the button.
    const auto onFailure = [this] {
        Part("ReadButton/Spinner").SetActive(false);
        module.ReportFailure(this);
    };
    module.Socket.GetChaptersTableData(storyId, true,
                                       {this, [this](const auto& list) { ShowChapters(list); }, onFailure});
    module.Socket.GetGenres({this, showGenre, {}});
    module.Socket.GetTableData(storyId, {this, [this](const auto& row) { ShowRow(row); }, onFailure});
    module.Socket.CountComments(storyId, {}, MostCommentsCounted,
                                {this, [this](int count) { ShowComments(count); }, module.Failure(this)});
    // The comments are written in a screen over this one.
    connect(&module.Socket, &SocketConnector::storyFiguresChanged, this, [this](int changed) {
        if (changed != storyId)
            return;
        // No failure handler here: if the refresh fails, the figures already shown stay.
        module.Socket.GetTableData(storyId, {this, [this](const auto& row) { ShowRow(row); }, {}});
        module.Socket.CountComments(storyId, {}, MostCommentsCounted,
                                    {this, [this](int count) { ShowComments(count); }, {}});
    });
}

void StoryPage::ShowComments(int count) {
    SetText(Part<Label>("CommentsButton/Count"), count);
    Part<Button>("CommentsButton").SetInteractable(true);
}

void StoryPage::SetText(Label& text, qsizetype count) {
    // The division cuts the rest: 1000 is written in full, 1001 gives "1k+" and 2999 gives "2k+".
    text.SetText(count > 1000 ? Format("{0}k+", int(count / 1000)) : QString::number(count));
}

void StoryPage::LoadPictures() {
    auto* posterImage = &Part<Picture>("Poster");
    // Black until the poster arrives, so that the fade can raise it from dark to full light.
    posterImage->SetColor(Qt::black);
    const auto showPoster = [this, posterImage](const Sprite& poster) {
        posterImage->SetSprite(poster);
        StartRoutine(AnimHelper::Animate(PosterFadeSeconds, [posterImage](float light) {
            posterImage->SetColor(QColor::fromRgbF(light, light, light));
        }));
    };
    const auto showAuthor = [this](const Sprite& photo) {
        Part<Picture>("AuthorButton/Photo").SetSprite(photo);
    };
    module.StoryContainer.LoadPoster(storyId, {this, showPoster, {}});
    module.StoryContainer.LoadUserImage(authorId, {this, showAuthor, {}});
}

void StoryPage::ShowChapters(const std::vector<StoryModel::ChapterTableData>& released) {
    // Stored before SetupChapterText, which dereferences it.
    chapters = released;
    SetupChapterText();
    ReadingStories* record = module.Reading(storyId);
    // Compares the last released chapter with the last one finished. With 5 and 5 the story is
    // ended; once chapter 6 is out, 6 differs from 5 and the button offers to continue.
    if (record)
        record->ended = ended = StoryModel::LastChapterNumber(released) == record->lastEndedChapter;
    Part<Toggle>("ReadingToggle").SetOn(record && record->showInReading);
    ShowReadButton();
}

// Also runs on each refresh, when the server's list of likes replaces the count that SetLike
// adjusted locally.
void StoryPage::ShowRow(const StoryModel::TableData& row) {
    tableData = row;
    likesCount = std::ssize(row.likes);
    liked = std::ranges::count(row.likes, module.User().id) > 0;
    ShowLikes();
    SetText(Part<Label>("Viewers/Count"), std::ssize(row.viewers));
    Part("AdultMark").SetActive(row.x_rating);
    Part<Button>("LikeButton").SetInteractable(true);
    ShowReadButton();
}

void StoryPage::ShowLikes() {
    Part<Picture>("LikeButton/Icon").SetColor(liked ? likeColor : QColor(Qt::white));
    SetText(Part<Label>("LikeButton/Count"), likesCount);
}

// Called after either answer; the first call returns early and the second one enables the button.
void StoryPage::ShowReadButton() {
    // Only the row tells whether the age gate is due.
    if (!chapters || !tableData)
        return;
    const char* key = !module.Reading(storyId) ? "story_read" : ended ? "story_read_again" : "chat_continue";
    Part<Label>("ReadButton/Text").SetText(Localiz::G(key));
    Part("ReadButton/Spinner").SetActive(false);
    Part<Button>("ReadButton").SetInteractable(true);
}

// Needs `chapters` to be set. Besides the label it updates selectedChapter, which decides the
// chapter that OpenStoryChat loads; without a record that is chapter 1.
void StoryPage::SetupChapterText() {
    const ReadingStories* record = module.Reading(storyId);
    selectedChapter = record ? record->currentChapter : 1;
    Part<Label>("ChaptersButton/Text")
        .SetText(
            Localiz::G("chat_story_chapters", {selectedChapter, StoryModel::LastChapterNumber(*chapters)}));
}

void StoryPage::OpenChapterList() {
    if (!chapters || chapters->empty())
        return;
    // The callback brings no number: SetupChapterText takes the choice from the record's
    // currentChapter. Clearing `ended` keeps OpenStoryChat from rewinding that choice to chapter
    // 1.
    const auto onSelect = [this] {
        // The chosen chapter opens, even in a story that was read to its end.
        ended = false;
        SetupChapterText();
        ShowReadButton();
    };
    module.Open<ChapterList>("ChatChapterList")->Init(*chapters, storyId, Bind(this, onSelect));
}

// Reads tableData directly, which has a value by the time ShowReadButton enables the button.
void StoryPage::Read() {
    const ReadingStories* record = module.Reading(storyId);
    // The gate appears until the record holds a confirmation, so a story without a record is asked
    // about too.
    if (tableData->x_rating && !(record && record->xRatingConfirm))
        Part("AgeGate").SetActive(true);
    else
        OpenStoryChat();
}

void StoryPage::XRead() {
    if (ReadingStories* record = module.Reading(storyId)) {
        record->xRatingConfirm = true;
        ModuleHelper::SaveImportantData();
    } else {
        // Creates the record with the confirmation in it, so OpenStoryChat below finds one and
        // does not begin the story again.
        BeginStory(true);
    }
    XBack();
    OpenStoryChat();
}

void StoryPage::XBack() {
    Part("AgeGate").SetActive(false);
}

// With the gate open, the back key dismisses the gate and leaves the page.
void StoryPage::OnBackKey() {
    Part("AgeGate").IsActive() ? XBack() : Close();
}

// The new record starts with showInReading true, hence the toggle. The returned reference points
// into a vector, so it holds only until another record is added.
ReadingStories& StoryPage::AddRecord() {
    Part<Toggle>("ReadingToggle").SetOn(true);
    return module.Data()->readingStories.emplace_back(ReadingStories{.storyId = storyId});
}

void StoryPage::BeginStory(bool xRatingConfirm) {
    AddRecord().xRatingConfirm = xRatingConfirm;
    // Saved after the flag is set, so that the first save already includes the confirmation.
    ModuleHelper::SaveImportantData();
    if (module.Library)
        module.Library->AddReadableStory(*tableData);
}

// Three cases: no record begins the story, an ended one restarts at the first message of chapter
// 1, and any other resumes where its record stands.
void StoryPage::OpenStoryChat() {
    ReadingStories* record = module.Reading(storyId);
    if (!record) {
        BeginStory(false);
    } else if (ended) {
        record->currentChapter = 1;
        record->bookmark = 0;
        record->ended = false;
        ModuleHelper::SaveImportantData();
        // Brings selectedChapter back to 1; otherwise the load below would still ask for the last
        // chapter read.
        SetupChapterText();
    }
    module.Socket.StoryAddView(storyId);

    module.Loading.Show(this);
    // The story's data is not used here, but it has to arrive first: LoadChapter is given a
    // chapter number and no story id.
    const auto loadChapter = [this](const StoryModel::Data&) {
        module.StoryContainer.LoadChapter(
            selectedChapter,
            {this, [this](const auto& chapter) { StartReader(chapter); }, module.Failure(this)});
    };
    module.StoryContainer.LoadData(storyId, {this, loadChapter, module.Failure(this)});
}

void StoryPage::StartReader(const StoryModel::ChapterData& chapter) {
    // The page stays under the loading cover until the reader reports that it is ready.
    const auto onReady = [this] {
        module.Loading.Hide(this);
        Close();
    };
    module.Open<StoryChat>("ChatStoryChat")
        ->Init(storyId, selectedChapter, chapter, Bind(this, onReady), false);
}

void StoryPage::SetLike() {
    if (!module.Sent(module.Socket.ToggleStoryLike(storyId), this))
        return;
    // Flipped without waiting for the server's figures: 41 likes become 42, and a second tap
    // returns to 41.
    liked = !liked;
    likesCount += liked ? 1 : -1;
    ShowLikes();
}

void StoryPage::ToggleReading() {
    if (ReadingStories* record = module.Reading(storyId)) {
        record->showInReading = !record->showInReading;
        Part<Toggle>("ReadingToggle").SetOn(record->showInReading);
    } else {
        // Nothing to invert, as a new record is already shown in the reading list. Its
        // xRatingConfirm stays false, so the age gate still applies.
        AddRecord();
    }
}

void StoryPage::OpenComments() {
    module.Open<CommentController>("ChatComments")->Init(storyId);
}

void StoryPage::OpenAuthorPage() {
    AuthorPage::Open(module, authorId);
    Close();
}

void StoryPage::OpenMenu() {
    module.Sheet.OpenMenu({{"chat_report", Bind(this, [this] { Report(); }), true}});
}

void StoryPage::Report() {
    Stage::Current().Open<ReportView>("ChatReport", Host(), module)->Init(storyId);
}

} // namespace fablewick::chat
