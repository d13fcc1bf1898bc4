#pragma once

#include "chatstories/widgets/Screen.h"

namespace fablewick::chat {

class ConstuctorController;

/// Pages that explain the constructor, over a demonstration that nothing but the next button moves.
class Tutorial : public Screen {
    Q_OBJECT

public:
    using Screen::Screen;

    /// The author's chapter opens at the end.
    void Init(int storyId, int chapterNumber);
    Q_INVOKABLE void NextPage();
    void OnBackKey() override {}

protected:
    void Update(float) override;

private:
    void OnNext();
    void ShowPage();
    void Finish();

    ConstuctorController* constuctor = nullptr;
    QPointer<Node> target_;
    int counter = 0;
    int originalStoryId = 0;
    int originalChapterNumber = 0;
};

} // namespace fablewick::chat
