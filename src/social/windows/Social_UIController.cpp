/*
 * Opens the social windows and keeps the two things that outlive a single call: the current
 * profile window and the queue of rewards. Rewards chain themselves: taking one removes it from
 * the front of the queue and asks for the next.
 */
#include "social/windows/Social_UIController.h"

#include "core/util/Extensions.h"
#include "social/Social_Module.h"
#include "social/windows/GroupAndInvite.h"
#include "social/windows/Social_ProfileUI.h"
#include "social/windows/Social_RewardUI.h"
#include "social/windows/Welcome.h"

namespace fablewick {

void Social_UIController::ShowWelcomUIPolicy(Action callback) {
    CreateUI<Social_WelcomeUI_Policy>("SocialPolicyWindow", module_)->Init(std::move(callback));
}

void Social_UIController::ShowWelcomUICode(Action callback) {
    CreateUI<Social_WelcomeUI_Code>("SocialCodeWindow", module_)->Init(std::move(callback));
}

// Uses the same template as ShowWelcomUICode. The class makes the difference, by showing the
// policy button when it wakes.
void Social_UIController::ShowWelcomUI(Action callback) {
    CreateUI<Social_WelcomeUI>("SocialCodeWindow", module_)->Init(std::move(callback));
}

void Social_UIController::ShowGroupUI(Action callback) {
    InTurn([this, callback] { CreateUI<Social_GroupUI>("SocialGroupWindow", module_)->Init(callback); });
}

void Social_UIController::ShowInviteUI() {
    InTurn([this] { CreateUI<Social_InviteUI>("SocialInviteWindow", module_)->Init(); });
}

// These come after a chapter or from the server, never at the player's asking.
void Social_UIController::InTurn(Action open) {
    Stage::Current().Windows().InTurn(&module_, std::move(open));
}

// The profile opens on another layer and so does not count here.
bool Social_UIController::HasModalWindow() const {
    return CanvasOf(Layer::Social).ChildCount() > 0;
}

// A profile that is still shown is filled again in place, otherwise a new one is made. The pointer
// empties itself when the window is destroyed.
void Social_UIController::ShowProfileUI(Action callback) {
    // Below the VIP window, which it opens.
    if (!profileUI || !profileUI->Host().IsShown())
        profileUI = CreateUI<Social_ProfileUI>("SocialProfileWindow", module_, Layer::MenuWindows);
    Extensions::SetTop(*profileUI->Host().Require("Page"), offset);
    profileUI->Init(std::move(callback));
}

void Social_UIController::UpdateProfile() {
    if (profileUI)
        profileUI->Init();
}

bool Social_UIController::CloseProfile() {
    const QPointer<Social_ProfileUI> open = std::exchange(profileUI, nullptr);
    if (open)
        open->Close();
    return open;
}

void Social_UIController::ShowRewards(const std::vector<ReciveRewardData>& rewards) {
    // Must be read before the loop adds anything. If a reward is already waiting or showing, its
    // callback will reach the new ones, and a second call of NextReward would open the front one
    // twice.
    const bool showing = !dataList.empty();
    for (const ReciveRewardData& reward : rewards) {
        // A paid id is not added to the seen ones, because the test stops early.
        if (reward.id == 0 || (!module_.WasPaid(reward.id) && seenRewards_.insert(reward.id).second))
            dataList.push_back(reward);
    }
    if (!showing)
        NextReward();
}

void Social_UIController::NextReward() {
    if (dataList.empty())
        return;
    InTurn([this] {
        // The turn may come later than the request, so the queue is checked again.
        if (dataList.empty())
            return;
        CreateUI<Social_RewardUI>("SocialRewardWindow", module_)->Init(dataList.front(), [this] {
            // The window has its own copy, so the front can go while the window still stands.
            dataList.pop_front();
            NextReward();
        });
    });
}

} // namespace fablewick
