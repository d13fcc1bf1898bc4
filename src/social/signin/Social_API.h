#pragma once

#include "social/signin/NetworkClients.h"

namespace fablewick {

/// The front of the social networks: VK for the Russian interface, Facebook for any other.
class Social_API {
public:
    Social_API(Social_Module& module, SocialServices services) : module_(module), services_(services) {}

    void Init();

    /// Always answers: with nothing when the sign-in was cancelled, failed, or the social features are off.
    void Auth(AuthCallback callback);
    void GetUserInfo();
    void OpenGroup();
    /// Asks nothing once the community's reward has been given.
    void CheckGroup(Callback<bool> callback);
    void SendReferralCode(const QString& referralCode);
    /// The VK library's login, whatever the interface's language.
    std::optional<SocialNetwork::Login> VkLogin() const { return services_.vk.CurrentLogin(); }

private:
    Social_Module& module_;
    SocialServices services_;
    std::unique_ptr<ISocialAPI> socialApi;
    std::int64_t groupId = 0;
};

} // namespace fablewick
