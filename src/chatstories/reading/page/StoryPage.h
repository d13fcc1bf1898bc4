#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/widgets/Screen.h"

namespace fablewick {
class Label;
}

namespace fablewick::chat {

struct ReadingStories;

/// The card of a published story: `module.Open<StoryPage>("ChatStoryPage")->Init(data)`.
class StoryPage : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    void Init(const StoryModel::Data& storyData);
    /// Writes a count, in whole thousands when it is above one thousand.
    static void SetText(Label& text, qsizetype count);

    Q_INVOKABLE void Read();
    /// The age gate's two answers.
    Q_INVOKABLE void XRead();
    Q_INVOKABLE void XBack();
    Q_INVOKABLE void OpenChapterList();
    Q_INVOKABLE void SetLike();
    Q_INVOKABLE void ToggleReading();
    Q_INVOKABLE void OpenComments();
    Q_INVOKABLE void OpenAuthorPage();
    Q_INVOKABLE void OpenMenu();
    void Report();
    void OnBackKey() override;

private:
    void LoadPictures();
    void ShowChapters(const std::vector<StoryModel::ChapterTableData>& released);
    void ShowRow(const StoryModel::TableData& row);
    void ShowComments(int count);
    void ShowLikes();
    void ShowReadButton();
    void SetupChapterText();
    void OpenStoryChat();
    void StartReader(const StoryModel::ChapterData& chapter);
    ReadingStories& AddRecord();
    /// Makes and saves the record of a story that is read for the first time, and shelves the story.
    void BeginStory(bool xRatingConfirm);

    int storyId = 0;
    int authorId = 0;
    int selectedChapter = 1;
    qsizetype likesCount = 0;
    bool liked = false;
    bool ended = false;
    /// Nothing until the server has answered.
    std::optional<StoryModel::TableData> tableData;
    std::optional<std::vector<StoryModel::ChapterTableData>> chapters;
};

} // namespace fablewick::chat
