#pragma once

#include "platform/loop/Component.h"

namespace fablewick {

class GameController;
class Social_API;
class Social_Receiver;
class Social_ServerAPI;
class Social_UIController;
struct Social_Data;
struct Social_JsonServerData;
struct Social_RewardData;
struct ReciveRewardData;
struct SocialServices;

/// The entry to the social features: referral codes, invitations and their rewards.
class Social_Module : public Component {
public:
    Social_Module(GameController& gc, const SocialServices& services);
    ~Social_Module() override;

    /// Start-up goes on when the callback runs.
    void ShowPolicy(bool accepted, Action callback);
    /// The record is the saved state's own, and is changed in place.
    void Init(Social_Data& data, const Social_JsonServerData& serverData, Action callback);

    bool Enabled() const;
    /// Null before Init.
    Social_Data* Data() const { return data_; }

    void OnPassChapter(int totalChaptersCount, Action callback);
    void OnPassStory();
    void OnPurchase();
    void OnProfileOpen();

    /// A window is up that only its own buttons close.
    bool HasModalWindow() const;
    void UpdateProfile();
    /// False when it was not open.
    bool CloseProfile();
    void SetDeviseTo_iPhoneX(float offset);

    /// Adds to the balances and saves, with whatever marks the reward as given.
    static void Pay(const Social_RewardData& reward);
    /// Pays for joining the community, once.
    void GrantGroupBonus();
    /// Pays a reward of the application's own. One of the server's is claimed, and paid once the server
    /// grants it; none is paid twice, whatever the server says later.
    void TakeReward(const ReciveRewardData& reward);
    bool WasPaid(int rewardId) const;

    Social_API& API() const { return *api_; }
    Social_UIController& UIController() const { return *uiController; }
    Social_Receiver& Receiver() const { return *receiver; }
    /// Only while the features are on.
    Social_ServerAPI& ServerApi() const { return *serverApi; }

    GameController& GC;

private:
    void Connect();
    void OnFirstEntry(Action callback);

    Social_Data* data_ = nullptr;
    std::unique_ptr<Social_Receiver> receiver;
    std::unique_ptr<Social_ServerAPI> serverApi;
    std::unique_ptr<Social_API> api_;
    std::unique_ptr<Social_UIController> uiController;
};

} // namespace fablewick
