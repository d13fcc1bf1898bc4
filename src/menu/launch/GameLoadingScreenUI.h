#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

/// The launch screen. It covers the application until start-up has built the main menu, and carries the
/// consent window and the choice of a first story.
class GameLoadingScreenUI : public Component {
    Q_OBJECT

public:
    explicit GameLoadingScreenUI(GameController& gc) : GC(gc) {}

    void Open();
    /// The two halves of the picture slide apart; only then does the screen count as closed.
    void Close();
    bool isOpened() const { return isOpenedState; }
    void SetLoadingLevel(float level);

    void OpenGDPRWindow();
    void CloseGDPRWindow();
    Q_INVOKABLE void AcceptGDPRWindow();
    Q_INVOKABLE void OpenGDPRPage();

    void OpenChooseFirstStoryWindow();
    void CloseChooseFirstStoryWindow();
    Q_INVOKABLE void ChooseFirstStoryHandler(int choice);

private:
    void Adapt();
    void ShowProgress(bool shown);

    GameController& GC;
    View RootGO{"LaunchScreen", Layer::Launch, this};
    View GDPRWindow{"GDPRWindow", Layer::Launch, this};
    View ChooseFirstStoryWindow{"ChooseFirstStoryWindow", Layer::Launch, this};
    bool isOpenedState = false;
};

} // namespace fablewick
