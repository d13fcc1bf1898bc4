#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "platform/scene/Node.h"

namespace fablewick::chat {

class ModuleC;
class ScrollView;

/// Slides up at a chapter's end. The next chapter opens after a wait, or at once for a key or a video.
class EndBlock : public NodeComponent {
    Q_OBJECT

public:
    /// The clock of the wait: local time, in whole seconds.
    static std::int64_t Now(const ModuleC& module);

    EndBlock(ModuleC& chatModule, ScrollView& list) : module(chatModule), scrollView(list) {}

    void Init(std::int64_t endTime, int number);

    Q_INVOKABLE void NextChapterWithAd();
    Q_INVOKABLE void NextChapterWithTicket();
    Q_INVOKABLE void LoadNextChapter();

private:
    void Offer(const std::vector<StoryModel::ChapterTableData>& released, std::int64_t endTime);
    bool IsNextUnlocked() const;
    void UnlockNextChapter();
    void ShowOnly(const QString& block);
    Routine CountTime(std::int64_t unlockTime);
    void FadeMove(float start, float end);

    ModuleC& module;
    ScrollView& scrollView;
    int storyId = 0;
    int chapterNumber = 0;
    /// The first released chapter after this one; 0 for none.
    int nextChapter = 0;
};

} // namespace fablewick::chat
