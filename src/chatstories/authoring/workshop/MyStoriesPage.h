#pragma once

#include "chatstories/widgets/Screen.h"

#include <map>

namespace fablewick::chat {

class StoryPoster;

/// An author's workshop: their own page, and the posters of all their stories.
class MyStoriesPage : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// Calls back once every poster is in place. If one fails to load, the page says so and goes.
    void Init(Action callback);
    void OpenStoryPage(int storyId);
    Q_INVOKABLE void NewStory();

private:
    std::map<int, StoryPoster*> posters;
};

} // namespace fablewick::chat
