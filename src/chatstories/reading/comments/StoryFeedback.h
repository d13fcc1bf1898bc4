#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

/// What the moderators wrote about a chapter of the current story:
/// `module.Open<StoryFeedback>("ChatStoryFeedback")->Init(chapterNumber)`.
class StoryFeedback : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    void Init(int chapterNumber);

private:
    void LoadRemarks(int chapterNumber, const StoryModel::ChapterData& chapter);
    void AddRow(const char* templateName, const QString& message, const QString& remark);
    void EndWait();

    /// Owns the requests about the present chapter, so that those about an earlier one are dropped.
    std::unique_ptr<QObject> filling_;
};

} // namespace fablewick::chat
