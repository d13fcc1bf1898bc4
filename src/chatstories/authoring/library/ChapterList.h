#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

/// The choice of a chapter to read: `module.Open<ChapterList>("ChatChapterList")->Init(...)`.
/// It closes itself.
class ChapterList : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// The action runs once the chosen chapter is the reading record's `currentChapter`.
    void Init(const std::vector<StoryModel::ChapterTableData>& chapters, int story, Action action);
    void OnSelect(int chapterNumber);

private:
    int storyId = 0;
    Action onSelect;
};

} // namespace fablewick::chat
