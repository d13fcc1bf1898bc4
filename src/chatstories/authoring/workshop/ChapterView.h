#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/reading/protocol/Reply.h"
#include "platform/scene/Node.h"

namespace fablewick::chat {

class ModuleC;
class StoryInfo;

/// A chapter's row on its author's page: its moderation state, and the actions that the state allows.
class ChapterView : public NodeComponent {
    Q_OBJECT

public:
    ChapterView(ModuleC& chatModule, StoryInfo& page) : module(chatModule), storyInfo(page) {}

    void Init(int number, const StoryModel::ChapterData& data, const QString& state, bool haveMainChar);

    /// A second tap closes it.
    Q_INVOKABLE void OnOpenMenu();
    void OnCloseMenu();
    Q_INVOKABLE void OnEdit();
    Q_INVOKABLE void OnRead();
    Q_INVOKABLE void Release();
    Q_INVOKABLE void PushBack();
    Q_INVOKABLE void OnDeleteChapter();
    Q_INVOKABLE void OpenFeedback();

private:
    void SetupWithStatus(const QString& state);
    void ShowMenu(bool open);
    void CheckAndRelease();
    void DeleteChapter();
    /// For a reply that names a chapter: if it is this one, it has moved to that state.
    Reply<int, int> MovesTo(const char* state, const char* toastKey);
    int StoryId() const;

    ModuleC& module;
    StoryInfo& storyInfo;
    StoryModel::ChapterData chapter;
    int chapterNumber = 0;
    QString status;
};

} // namespace fablewick::chat
