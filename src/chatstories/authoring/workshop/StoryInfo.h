#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/widgets/Screen.h"
#include "platform/media/Sprite.h"

namespace fablewick::chat {

/// An author's page of an own story: its card, and a row for each chapter.
class StoryInfo : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// Calls back once everything has loaded. If anything fails to, the page says so and goes.
    void Init(int id, Action callback);
    Sprite Poster() const;
    void UpdatePoster(const Sprite& poster);
    void UpdateInfo(const StoryModel::Data& data);
    void OnRead(int chapterNumber, const StoryModel::ChapterData& chapter, Action callback);
    void OpenStoryFeedback(int chapterNumber);

    Q_INVOKABLE void Back();
    Q_INVOKABLE void AddChapter();
    Q_INVOKABLE void OpenMenu();
    void OnBackKey() override { Back(); }

signals:
    void OnInfoChanged(const StoryModel::Data& data);
    void OnPosterChanged(const Sprite& poster);

private:
    void ShowInfo(const StoryModel::Data& data);
    void AddRows(const std::vector<StoryModel::ChapterTableData>& table);
    void OnPartLoaded();
    Action GiveUp();
    void OnEdit();
    void OnDelete();

    int storyId = 0;
    QString status;
    int loading_ = 0;
    Action onLoaded_;
};

} // namespace fablewick::chat
