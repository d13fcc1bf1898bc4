#pragma once

#include "platform/services/SocialNetworks.h"
#include "social/model/Social_TempSocialApiData.h"

#include <QImage>

namespace fablewick {

class Social_Module;

/// The Android plug-in that shares a text and a link: its class "Share" and static method "Share". Here it
/// hands both to the share sheet.
class Social_SharePlugin {
public:
    explicit Social_SharePlugin(ShareSheet& sheet) : sheet_(sheet) {}

    void Share(const QString& text, const QString& link);

private:
    ShareSheet& sheet_;
};

/// A friend's picture, by their VK id.
struct VKFriedImage {
    QImage Img;
    std::int64_t VKUserId = 0;
};

/// Told who signed in, or nothing when the sign-in was cancelled or failed.
using AuthCallback = Callback<const std::optional<Social_TempSocialApiData>&>;

/// One social network, as the application uses it.
class ISocialAPI : public QObject {
public:
    ISocialAPI(Social_Module& module, SocialNetwork& network, ShareSheet& sheet)
        : module_(module), network_(network), sharePlugin_(sheet) {}

    virtual void Init() {}
    /// A sign-in that is still under way ends, for its caller, as cancelled.
    virtual void Auth(AuthCallback callback) = 0;
    virtual void GetUserInfo() = 0;
    /// Through the share plug-in; the front shares through the system's sheet instead.
    void SendReferralCode(const QString& text, const QString& link) { sharePlugin_.Share(text, link); }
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
    /// Says so to the player, and answers the caller with nothing.
    void Fail();
    virtual void TellServer(const Social_TempSocialApiData& profile) = 0;

    Social_Module& module_;
    SocialNetwork& network_;

private:
    Social_SharePlugin sharePlugin_;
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
