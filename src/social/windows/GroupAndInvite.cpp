/*
 * Runs two windows: one offers a bonus for joining the community, the other shows the invitation
 * rewards and shares the player's code. In the first, Join signs the player in, OnCheck asks about
 * membership, and Answer shows the outcome whichever way it arrives.
 */
#include "social/windows/GroupAndInvite.h"

#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "platform/Platform.h"
#include "social/Social_Module.h"
#include "social/protocol/Social_Receiver.h"
#include "social/signin/Social_API.h"

namespace fablewick {

void Social_GroupUI::Init(Action callback) {
    onClose = std::move(callback);
    ShowAmounts("Reward", Data().rewardData.groupBonus);
    module_.Receiver().groupInfoCallback.Set(this, [this](bool inGroup) { Answer(inGroup); });
    // The player joins in another application, and comes back.
    connect(&Stage::Current(), &QWindow::activeChanged, this, &Social_GroupUI::OnCheck);
}

void Social_GroupUI::Join() {
    Hide({"MainText", "Reward", "Choice"});
    Show({"Loading", "MiddleButton"});
    // The flag is tested before OnCheck because CheckGroup never answers once the bonus is
    // recorded, and the window would stay on "Loading".
    module_.API().Auth(Bind(this, [this](const auto& profile) {
        if (!profile)
            ShowOffer();
        else
            Data().userData.groupBonusAdded ? Answer(true) : OnCheck();
    }));
}

void Social_GroupUI::OnCheck() {
    module_.API().CheckGroup(Bind(this, [this](bool inGroup) { Answer(inGroup); }));
}

void Social_GroupUI::ShowOffer() {
    Hide({"Loading", "MiddleButton"});
    Show({"MainText", "Reward", "Choice"});
}

void Social_GroupUI::Answer(bool inGroup) {
    // The error replaces the main text, and the offer returns so that the player can try again.
    if (!inGroup) {
        SetText("MainText", Localiz::G("social_group_ui_error"));
        return ShowOffer();
    }
    Hide({"MainText", "Loading", "Choice"});
    Show({"RewardText", "Reward", "MiddleButton"});
    SetText("MiddleButton/Text", Localiz::G("social_continue"));
    // Also reached when Join finds the bonus already recorded, so a call does not mean that the
    // bonus is new.
    module_.GrantGroupBonus();
}

void Social_GroupUI::Close() {
    RunOnce(onClose);
    SocialWindow::Close();
}

void Social_InviteUI::Init() {
    const Social_RewardsData& bonuses = Data().rewardData;
    ShowAmounts("Reward1", bonuses.registrationBonus);
    ShowAmounts("Reward2", bonuses.storyPassBonus);
    ShowAmounts("Reward3", bonuses.firstBuyBonus);
    SetText("Code", Data().userData.referralCode);
    // The new window is made first, since module_ is read from this one, which then closes.
    module_.Receiver().shareCallback.Set(this, [this] {
        CreateUI<Social_InviteUI_RewardInfo>("SocialInviteInfoWindow", module_);
        Close();
    });
}

void Social_InviteUI::Copy() {
    module_.GC.platform.device.SetClipboard(Data().userData.referralCode);
    SetText("CopyButton/Text", Localiz::G("social_copied"));
}

void Social_InviteUI::Share() {
    // This leaves the window open; the callback set in Init closes it.
    module_.API().SendReferralCode(Data().userData.referralCode);
}

} // namespace fablewick
