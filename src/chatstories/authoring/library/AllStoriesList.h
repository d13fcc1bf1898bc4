#pragma once

#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

/// The stories of one genre: as many as one request brings.
class AllStoriesList : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    void Init(const StoryModel::Genre& genre);
    void OpenStoryPage(int storyId);

private:
    static constexpr int loadPerTime = 60;
};

} // namespace fablewick::chat
