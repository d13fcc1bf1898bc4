#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

/// The reader of the container's current story: `module.Open<StoryChat>("ChatStoryChat")->Init(...)`.
class StoryChat : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    void Init(int storyId, int selectedChapter, const StoryModel::ChapterData& chapterData,
              const Action& callback, bool previewMode);
};

} // namespace fablewick::chat
