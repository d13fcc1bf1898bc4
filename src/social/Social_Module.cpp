/*
 * Starts the social features and turns game events into windows, server messages and payments.
 * Init ties the module to the saved record and, when the features are enabled, goes on to Connect,
 * which creates the server connection, and then to the first-entry step. The event methods test
 * Enabled before they use serverApi, which is null until Connect has run. Flags in the saved
 * record keep one-time windows, messages and payments from repeating.
 */
#include "social/Social_Module.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/ModuleHelper.h"
#include "economy/shop/ShopUIController.h"
#include "menu/MenuUIController.h"
#include "platform/Platform.h"
#include "social/model/ReciveRewardData.h"
#include "social/protocol/Social_Receiver.h"
#include "social/protocol/Social_ServerAPI.h"
#include "social/signin/Social_API.h"
#include "social/windows/Social_UIController.h"

namespace fablewick {
namespace {

constexpr int ChaptersBeforeGroupWindow = 3;
constexpr PlatformKind refCodeEnablePlatforms[] = {PlatformKind::Android};

void Note(const QString& line) {
    OwnDebug::Log(line, OwnDebug::Social);
}

} // namespace

Social_Module::Social_Module(GameController& gc, const SocialServices& services)
    : GC(gc), receiver(std::make_unique<Social_Receiver>()),
      api_(std::make_unique<Social_API>(*this, services)),
      uiController(std::make_unique<Social_UIController>(*this)) {
    services.plugin.Listen(Social_Receiver::Name,
                           Bind(this, [this](const QString& message) { receiver->ReciveData(message); }));
}

// Defined here because the header only forward-declares the types that the unique pointers delete.
Social_Module::~Social_Module() = default;

// False until Init has set the record. Every platform other than iOS follows the Android switch.
bool Social_Module::Enabled() const {
    if (!data_ || GC.IsItProVersion())
        return false;
    return GC.platform.device.Platform() == PlatformKind::iOS ? data_->iosEnabled : data_->androidEnabled;
}

void Social_Module::ShowPolicy(bool accepted, Action callback) {
    accepted ? Run(callback) : uiController->ShowWelcomUIPolicy(std::move(callback));
}

void Social_Module::Init(Social_Data& data, const Social_JsonServerData& serverData, Action callback) {
    Note("Social_Module Init");
    // The pointer is kept, so the record must stay in place while the module is in use. The
    // switches are copied before Enabled reads them.
    data_ = &data;
    data.rewardData = serverData.rewardsData;
    data.iosEnabled = serverData.iosEnabled;
    data.androidEnabled = serverData.androidEnabled;
    if (!Enabled()) {
        Note("social data disabled");
        return GC.IsItProVersion() ? Run(callback) : GC.OpenGDPRWindow(std::move(callback));
    }

    api_->Init();
    Connect();
    if (data.firstEntryMade)
        return Run(callback);
    // The flag is set only when the first-entry step hands control back, so a start cut off before
    // then repeats the step next time.
    OnFirstEntry([this, callback] {
        data_->firstEntryMade = true;
        Run(callback);
    });
}

void Social_Module::Connect() {
    Platform& platform = GC.platform;
    serverApi = std::make_unique<Social_ServerAPI>(
        *data_, platform.random,
        Social_ServerAPI::Options{
            .server = platform.settings.Text("social.url"),
            .patienceSeconds = platform.settings.Number("net.timeout"),
            .tokenKey = platform.settings.Text("social.tokenKey"),
            .platform = platform.device.Platform() == PlatformKind::iOS ? "ios" : "android",
            .pushId = GC.AnalyticsC->ProductAnalyticsSDK().DeviceId(),
            .language = Localiz::CurrentLanguage(),
            .save = ModuleHelper::SaveImportantData,
            .pay = Pay,
            .showRewards = [this](const auto& rewards) { uiController->ShowRewards(rewards); },
        });
    serverApi->Connect();

    // Needs serverApi, created above, to pass the signed-in id on; the profile is saved before
    // that is sent.
    receiver->authInfoCallback = [this](const AuthInfo& info) {
        Social_UserData& user = data_->userData;
        user.firstName = info.first_name;
        user.lastName = info.last_name;
        user.photo = info.photo_100;
        user.authorized = true;
        ModuleHelper::SaveImportantData();
        serverApi->SendVkId(info.id, info.photo_100);
    };
}

void Social_Module::OnFirstEntry(Action callback) {
    Note("Social_Module OnFirstEntry");
    ModuleHelper::SaveImportantData();
    if (std::ranges::count(refCodeEnablePlatforms, GC.platform.device.Platform()) > 0)
        uiController->ShowWelcomUICode(std::move(callback));
    else
        Run(callback);
}

void Social_Module::OnPassChapter(int totalChaptersCount, Action callback) {
    ++data_->userData.chaptersPass;
    if (!Enabled())
        return;
    Note(Format("Social_Module OnPassChapter({0})", totalChaptersCount));
    // A total of 3 opens the group window; from 4 on the invite window opens, once. The flag is
    // exchanged last in the condition, so smaller totals do not use it up.
    if (totalChaptersCount == ChaptersBeforeGroupWindow)
        uiController->ShowGroupUI(std::move(callback));
    else if (totalChaptersCount > ChaptersBeforeGroupWindow &&
             !std::exchange(data_->userData.playerHasSeenInviteWindow, true))
        uiController->ShowInviteUI();
}

void Social_Module::OnPassStory() {
    ++data_->userData.storiesPass;
    if (!Enabled())
        return;
    Note("Social_Module OnPassStory");
    // The story is already counted, so 1 means that this is the first. The bonus shown has id 0,
    // which makes TakeReward pay it without a claim.
    if (data_->userData.referralRegistered && data_->userData.storiesPass == 1) {
        serverApi->SendEndStorie();
        uiController->ShowRewards({{0, RewardType::OwnStory, data_->rewardData.storyPassBonus}});
    }
}

void Social_Module::OnPurchase() {
    // Enabled is tested first, so a purchase made while the features are off does not use up the
    // flag, and a later one is still reported.
    if (!Enabled() || std::exchange(data_->firstPurchaseMade, true))
        return;
    Note("Social_Module OnPurchase");
    ModuleHelper::SaveImportantData();
    serverApi->SendFirstBuy();
}

void Social_Module::OnProfileOpen() {
    if (!Enabled())
        return;
    Note("Social_Module OnProfileOpen");
    uiController->ShowProfileUI([this] {
        if (GC.DataC->Data.Stats.LastShopOpeningWasFromMenu && GC.MenuUI->ShopUI->isOpened())
            GC.MenuUI->ShopUI->Close();
    });
}

bool Social_Module::HasModalWindow() const {
    return uiController->HasModalWindow();
}

void Social_Module::UpdateProfile() {
    uiController->UpdateProfile();
}

bool Social_Module::CloseProfile() {
    return uiController->CloseProfile();
}

void Social_Module::SetDeviseTo_iPhoneX(float offset) {
    uiController->SetDeviseTo_iPhoneX(offset);
}

void Social_Module::Pay(const Social_RewardData& reward) {
    // Negative amounts count as 0: -5 diamonds and 2 tickets add 0 and 2.
    ModuleHelper::AddHardCurrencies(std::max(reward.diamonds, 0), std::max(reward.tickets, 0));
}

void Social_Module::TakeReward(const ReciveRewardData& reward) {
    if (reward.id == 0) {
        Pay(reward.data);
        serverApi->SendRewardReceive({0});
        return;
    }
    // A reward that the server offers again after payment ends here, before another claim is made.
    if (WasPaid(reward.id))
        return Note(Format("Reward {0} was paid before", reward.id));
    // The server is the one that knows whether it was paid, to this installation or to a copy of it.
    serverApi->Claim(reward);
}

bool Social_Module::WasPaid(int rewardId) const {
    return std::ranges::find(data_->paidRewards, rewardId) != data_->paidRewards.end();
}

void Social_Module::GrantGroupBonus() {
    // The flag is set before Pay because Pay saves: the saved state then holds the payment and its
    // mark together.
    if (!std::exchange(data_->userData.groupBonusAdded, true))
        Pay(data_->rewardData.groupBonus);
}

} // namespace fablewick
