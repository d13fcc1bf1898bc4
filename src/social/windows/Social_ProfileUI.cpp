/*
 * Fills the player's page from the module's user data and the saved statistics, and handles its
 * buttons. Init can run many times on one window, so it sets parts both ways and leaves one-time
 * wiring to Awake. Requests to the login service and the server answer through callbacks that
 * change the page later. A refresh is the longest path: Refresh locks the button and starts a
 * timeout, and either the answer or the timeout leads to EndRefresh, which unlocks it and rebuilds
 * the table on success.
 */
#include "social/windows/Social_ProfileUI.h"

#include "core/GameController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "core/util/ImageDownloader.h"
#include "core/widgets/AnimHelper.h"
#include "economy/shop/ShopInfo.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/MenuUIController.h"
#include "platform/Platform.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "social/Social_Module.h"
#include "social/protocol/Social_ServerAPI.h"
#include "social/signin/Social_API.h"
#include "social/windows/Social_UIController.h"

namespace fablewick {

void Social_ProfileUI::Init(Action callback) {
    const Social_UserData& user = Data().userData;
    const UserStats& stats = module_.GC.DataC->Data.Stats;
    // Without a login there is no name to show, so the player appears by id.
    SetText("Name", user.authorized ? user.firstName + u' ' + user.lastName
                                    : Localiz::G("profile_player", {user.id}));
    SetText("Id", Localiz::G("profile_id", {user.id}));
    SetText("Info", Localiz::G("profile_info_text", {stats.TotalStoriesCount, stats.TotalChaptersCount}));
    SetText("GroupOffer/Text",
            Localiz::G(LocalizController::ShowVk() ? "profile_vk_auth_text" : "profile_fb_auth_text"));
    SetText("OwnCode/Code", user.referralCode);
    OnVIPActivated(module_.GC.Shop->GetVIPSubscriptionState());

    // A logged-in player starts without the offer, and it returns only if the group check says
    // they are not a member. This keeps it from flashing up for members.
    Show({"GroupOffer"}, !user.authorized);
    if (user.authorized) {
        ImageDownloader::Instanse->Load(Part<Picture>("Portrait/Photo"), user.photo);
        module_.API().CheckGroup(Bind(this, [this](bool member) {
            if (!member)
                Show({"GroupOffer"});
        }));
    }
    Hide({"OwnCode", "FriendCode"});
    UpdateTable();
    if (callback)
        After(0, std::move(callback));
}

void Social_ProfileUI::OnVIPActivated(bool vip) {
    Show({"VipFrame", "VipTape"}, vip);
    Show({"VipOffer"}, !vip);
    // The flag is only ever switched on here. A call with false changes the page but leaves the
    // flag as it was.
    Data().userData.vipActivated |= vip;
}

void Social_ProfileUI::UpdateTable() {
    const std::vector<Social_ReferralsData>& referrals = Data().userData.referralsData;
    // Exactly one of the table and the empty state is visible.
    Show({"Table"}, !referrals.empty());
    Show({"EmptyState"}, referrals.empty());
    // Rows are made anew, so that a photo still on its way cannot land in another player's row.
    Node& rowContainer = Part("Rows");
    rowContainer.DestroyChildren();
    for (const Social_ReferralsData& referral : referrals)
        Stage::Current().Open<Social_UIElement_TableRow>("SocialTableRow", rowContainer)->Init(referral);
}

void Social_ProfileUI::OpenVIP() {
    module_.GC.MenuUI->VIPUI->Open(EVIPWindowReferer::MainScreen);
}

// Logs in first, then checks membership. A login without a profile ends the matter silently. A
// player who is not yet a member is sent to the group and gets nothing on that path, since the
// bonus depends on a check that finds them there.
void Social_ProfileUI::Join() {
    const auto answer = [this](bool member) {
        if (!member)
            return module_.API().OpenGroup();
        module_.GrantGroupBonus();
        Hide({"GroupOffer"});
    };
    module_.API().Auth(Bind(this, [this, answer](const auto& profile) {
        if (profile)
            module_.API().CheckGroup(Bind(this, answer));
    }));
}

// The button turns while the server is asked, and a note says when the table is fresh.
void Social_ProfileUI::Refresh() {
    auto& button = Part<Button>("UpdateButton");
    // A locked button means that a refresh is running, and a second one would overwrite its
    // handles.
    if (!button.IsInteractable())
        return;
    // A quick answer still lets the button finish its turn, so that the tap is seen to have done something.
    const double started = FrameLoop::Current().Time();
    const auto answered = [this, started] {
        // The turn lasts 1 second. An answer after 0.3 seconds waits another 0.7, while one after
        // 4 seconds gives -3, which becomes 0 below.
        const double left = started + 1 / RefreshTurnsPerSecond - FrameLoop::Current().Time();
        // The handle holds the timeout until now. It must be stopped before it is replaced, or the
        // timeout could still report a failure after a good answer.
        refreshEnd_.Stop();
        refreshEnd_ = After(std::max(left, 0.0), [this] { EndRefresh(true); });
    };
    // When the request is not sent, the method leaves before it locks the button, so the player
    // can try again at once.
    if (!module_.ServerApi().SendReferralCheck(this, answered))
        return module_.GC.MenuUI->OpenInformationWindow(Localiz::G("NeedInternetForThisActionText"));
    module_.ServerApi().SendRewardCheck();
    button.SetInteractable(false);
    Hide({"UpdatedNote"});
    Node* icon = button.Require("Icon");
    refreshing_ = StartRoutine(AnimHelper::Animate(RefreshTimeout, [icon](float progress) {
        // Over the full 10 seconds this comes to -3600 degrees, ten turns, which matches the one
        // turn per second that the answer waits for.
        icon->SetLocalRotation(-360 * RefreshTurnsPerSecond * RefreshTimeout * progress);
    }));
    refreshEnd_ = After(RefreshTimeout, [this] { EndRefresh(false); });
}

// Both outcomes come through here, so the button is always unlocked and its icon set upright, even
// when the turn was cut short. Only a real answer rebuilds the table and shows the note.
void Social_ProfileUI::EndRefresh(bool answered) {
    refreshing_.Stop();
    refreshEnd_.Stop();
    auto& button = Part<Button>("UpdateButton");
    button.Require("Icon")->SetLocalRotation(0);
    button.SetInteractable(true);
    if (!answered)
        return module_.GC.MenuUI->OpenInformationWindow(Localiz::G("NeedInternetForThisActionText"));
    UpdateTable();
    Show({"UpdatedNote"});
    noteEnd_ = After(UpdatedNoteSeconds, [this] { Hide({"UpdatedNote"}); });
}

void Social_ProfileUI::Copy() {
    module_.GC.platform.device.SetClipboard(Data().userData.referralCode);
}

void Social_ProfileUI::Share() {
    module_.API().SendReferralCode(Data().userData.referralCode);
}

void Social_ProfileUI::Submit() {
    const QString code = Part<InputField>("CodeInput").Text().trimmed();
    // A code of nothing but spaces is empty after trimming and is refused without asking the
    // server.
    if (code.isEmpty())
        return ShowCodeError("profile_empty_code");
    Hide({"Error"});
    Show({"Sending"});
    module_.ServerApi().SendRefferralEnter(
        this, code, [this](const QString& key) { ShowCodeError(key); },
        [this](const Inviter&) {
            Hide({"Sending"});
            // The id 0 marks a reward made here and not listed by the server, so ShowRewards
            // queues it without its checks for paid and repeated ids.
            module_.UIController().ShowRewards({{0, RewardType::OwnCode, Data().rewardData.storyPassBonus}});
        });
}

// Takes the key of a text, not the text itself, from the empty-code check as well as from the
// server's error callback.
void Social_ProfileUI::ShowCodeError(const QString& messageKey) {
    Hide({"Sending"});
    SetText("Error", Localiz::G(messageKey));
    Show({"Error"});
}

void Social_UIElement_TableRow::Init(const Social_ReferralsData& referral) {
    // Both names are needed. With only one of them the row falls back to the id.
    const bool named = !referral.first_name.isEmpty() && !referral.last_name.isEmpty();
    Host().Require<Label>("Name")->SetText(named ? referral.first_name + u' ' + referral.last_name
                                                 : Localiz::G("profile_player", {referral.id}));
    // Of each check and pending pair exactly one is shown, so both must be set from the same flag.
    Host().Require("StoryCheck")->SetActive(referral.storyPassed);
    Host().Require("StoryPending")->SetActive(!referral.storyPassed);
    Host().Require("PayCheck")->SetActive(referral.firstPurchaseMade);
    Host().Require("PayPending")->SetActive(!referral.firstPurchaseMade);
    ImageDownloader::Instanse->Load(*Host().Require<Picture>("Photo"), referral.photo);
}

void Social_ProfileReward::Open(Social_Module& module, const Inviter& inviter) {
    const auto* window = CreateUI<Social_ProfileReward>("SocialProfileRewardWindow", module);
    window->ShowAmounts("Reward", window->Data().rewardData.registrationBonus);
    window->ShowInviter(inviter);
}

} // namespace fablewick
