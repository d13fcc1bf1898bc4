#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick {

class EngagementController;

/// One countdown label of the free day pass.
struct FDP_UITimer {
    QPointer<fablewick::Label> Label;
    /// Digits, not words.
    bool NumberType = false;
};

/// Shows the free day pass: its welcome, the frame on its book's cover, and the notice at a chapter's end.
class FDP_UI_Controller : public Component {
    Q_OBJECT

public:
    void Init(EngagementController& engagement);

    void OpenWelcomeFDPWindow(const Sprite& cover, const QString& bookName);
    Q_INVOKABLE void CloseWelcomeFDPWindow();

    /// The notice is 420 x 132 and lies at the root's centre; the caller may move it.
    Node* CreateFDPEndChapterWindow(Node& root);
    void DestroyFDPEndChapterWindow();

    void ClearFDPBookCoversListInMainMenu();
    void RegisterFDPBookCoverInMainMenu(Node& frame);
    void HideFDPBookCoverInMainMenu();

    void RegisterTimer(const FDP_UITimer& timer);
    /// Everything disappears in the next frame.
    void FinishFDP() { FDPisOver = true; }

protected:
    void Update(float deltaTime) override;

private:
    View WelcomeFDPWindow{"WelcomeFDPWindow", Layer::Notices, this};
    std::vector<FDP_UITimer> Timers;
    EngagementController* EngagementC = nullptr;
    QPointer<Node> EndChapterFDPWindowGO;
    std::vector<QPointer<Node>> MainMenuFDPFramesGOs;
    bool FDPisOver = false;
    float FDPUpdateTimersTimer = 0;
};

} // namespace fablewick
