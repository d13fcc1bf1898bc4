#pragma once

#include "platform/services/SocialNetworks.h"
#include "social/model/Social_TempSocialApiData.h"

namespace fablewick {

class Social_Module;

/// Told who signed in, or nothing when the sign-in was cancelled or failed.
using AuthCallback = Callback<const std::optional<Social_TempSocialApiData>&>;

/// One social network, as the application uses it.
class ISocialAPI : public QObject {
public:
    ISocialAPI(Social_Module& module, SocialNetwork& network) : module_(module), network_(network) {}

    virtual void Init() {}
    /// A sign-in that is still under way ends, for its caller, as cancelled.
    virtual void Auth(AuthCallback callback) = 0;
    virtual void GetUserInfo() = 0;
    virtual void OpenGroup() = 0;
    /// No answer comes when the network gives none.
    virtual void CheckGroup(std::int64_t groupId, Callback<bool> callback) = 0;

protected:
    void BeginAuth(AuthCallback callback);
    void LogIn(const QStringList& permissions);
    /// A failed request reads as an empty reply.
    void Request(const QString& path, Callback<const QByteArray&> onReply);
    /// Stores the profile, tells the server and answers the caller.
    void EndAuth(const std::optional<Social_TempSocialApiData>& profile);
    virtual void TellServer(const Social_TempSocialApiData& profile) = 0;

    Social_Module& module_;
    SocialNetwork& network_;

private:
    AuthCallback onAuth;
};

class VKApi : public ISocialAPI {
public:
    using ISocialAPI::ISocialAPI;

    void Auth(AuthCallback callback) override;
    void GetUserInfo() override;
    void OpenGroup() override;
    void CheckGroup(std::int64_t groupId, Callback<bool> callback) override;

private:
    void TellServer(const Social_TempSocialApiData& profile) override;
    std::int64_t UserId() const;
};

class FBApi : public ISocialAPI {
public:
    using ISocialAPI::ISocialAPI;

    void Init() override;
    void Auth(AuthCallback callback) override;
    void GetUserInfo() override;
    void OpenGroup() override;
    void CheckGroup(std::int64_t groupId, Callback<bool> callback) override;

private:
    void TellServer(const Social_TempSocialApiData& profile) override;
};

} // namespace fablewick
