#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

/// What the moderators wrote about a chapter of the container's current story.
class StoryFeedback : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    void Init(int chapterNumber);

private:
    void LoadRemarks(int chapterNumber, const StoryModel::ChapterData& chapter);
    Node& AddRow(const QString& replicaText, const QString& commentText);
};

} // namespace fablewick::chat
