#pragma once

#include "social/windows/SocialWindow.h"

namespace fablewick {

/// Offers the reward for joining the community.
class Social_GroupUI : public SocialWindow {
    Q_OBJECT

public:
    using SocialWindow::SocialWindow;

    void Init(Action callback);
    Q_INVOKABLE void Join();
    Q_INVOKABLE void OnCheck();
    void Close() override;

private:
    void ShowOffer();
    void Answer(bool inGroup);

    Action onClose;
};

/// Shows the player's own code, and what a friend who enters it brings.
class Social_InviteUI : public SocialWindow {
    Q_OBJECT

public:
    using SocialWindow::SocialWindow;

    void Init();
    Q_INVOKABLE void Copy();
    Q_INVOKABLE void Share();
};

/// Says, after a share, where the rewards will appear.
using Social_InviteUI_RewardInfo = SocialWindow;

} // namespace fablewick
