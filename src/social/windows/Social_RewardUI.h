#pragma once

#include "social/windows/SocialWindow.h"

namespace fablewick {

/// One reward. Taking it is the only way to close the window.
class Social_RewardUI : public SocialWindow {
    Q_OBJECT

public:
    using SocialWindow::SocialWindow;

    void Init(const ReciveRewardData& data, Action callback);
    Q_INVOKABLE void Take();

private:
    ReciveRewardData rewardData;
    Action onTake;
};

} // namespace fablewick
