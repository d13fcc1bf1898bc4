#pragma once

#include "platform/base/Callback.h"
#include "social/model/ReciveRewardData.h"

#include <deque>
#include <set>

namespace fablewick {

class Social_Module;
class Social_ProfileUI;

/// Makes the social windows, each of which closes by destroying itself.
class Social_UIController {
public:
    explicit Social_UIController(Social_Module& module) : module_(module) {}

    void ShowWelcomUIPolicy(Action callback);
    void ShowWelcomUICode(Action callback);
    /// The code window with a link to the policy.
    void ShowWelcomUI(Action callback);
    void ShowGroupUI(Action callback);
    void ShowInviteUI();
    bool HasModalWindow() const;

    /// The callback runs a frame after the window is filled.
    void ShowProfileUI(Action callback);
    void UpdateProfile();
    bool CloseProfile();
    void SetDeviseTo_iPhoneX(float topInset) { offset = topInset; }

    /// Shows them one at a time, after any that are waiting. Each of the server's is shown once a run,
    /// however often it lists it, and never again once it was paid.
    void ShowRewards(const std::vector<ReciveRewardData>& rewards);

private:
    void NextReward();
    void InTurn(Action open);

    Social_Module& module_;
    QPointer<Social_ProfileUI> profileUI;
    float offset = 0;
    /// The first is on the screen.
    std::deque<ReciveRewardData> dataList;
    std::set<int> seenRewards_;
};

} // namespace fablewick
