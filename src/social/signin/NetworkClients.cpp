/*
 * Signs the player in through VK or Facebook and asks whether they belong to the community. Both
 * clients share one path: BeginAuth keeps the caller's callback, LogIn opens the network's
 * sign-in, GetUserInfo fetches the profile, and EndAuth stores it and answers. A cancelled or
 * failed sign-in reaches the same callback with nothing. Replies pass through Request, which swaps
 * an oversized one for an empty one before a client reads it.
 */
#include "social/signin/NetworkClients.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "economy/ModuleHelper.h"
#include "menu/MenuUIController.h"
#include "social/Social_Module.h"
#include "social/protocol/SocialFieldLimits.h"
#include "social/protocol/Social_Receiver.h"
#include "social/protocol/Social_ServerAPI.h"

namespace fablewick {
namespace {

using Profile = Social_TempSocialApiData;

void Note(const QString& line) {
    OwnDebug::Log(line, OwnDebug::SignIn);
}

} // namespace

void Social_SharePlugin::Share(const QString& text, const QString& link) {
    sheet_.Share("", link.isEmpty() ? text : text + u'\n' + link);
}

void ISocialAPI::BeginAuth(AuthCallback callback) {
    // The new callback is in place before the old one runs, so an old caller that starts another
    // sign-in from its answer does not have it overwritten.
    Run(std::exchange(onAuth, std::move(callback)), std::nullopt);
}

void ISocialAPI::LogIn(const QStringList& permissions) {
    using enum SocialNetwork::LogInEnd;
    // Three ends: a sign-in goes on to fetch the profile, a failure is shown to the player, and a
    // cancellation only answers the caller.
    network_.LogIn(permissions, Bind(this, [this](SocialNetwork::LogInEnd end) {
                       end == SignedIn ? GetUserInfo() : end == Failed ? Fail() : EndAuth(std::nullopt);
                   }));
}

// The player who cancelled knows why nothing happened; one whose sign-in failed is told.
void ISocialAPI::Fail() {
    OwnDebug::LogError("The sign-in failed");
    module_.GC.MenuUI->OpenInformationWindow(Localiz::G("social_signin_failed"));
    EndAuth(std::nullopt);
}

void ISocialAPI::Request(const QString& path, Callback<const QByteArray&> onReply) {
    network_.Request(path, Bind(this, [onReply](const Result<QByteArray>& reply) {
                         // The names and the photo are saved, and the photo goes on to our server.
                         const QByteArray body = reply.ValueOr({});
                         // Only a reply that parses can be measured. One that does not is passed
                         // on as it came, and the reader's own parsing turns it down.
                         const Result<Json::Value> tree = Json::Parse(body);
                         if (const QString oversized =
                                 tree ? Json::Oversized(*tree, SocialFieldLimits) : QString();
                             !oversized.isEmpty()) {
                             OwnDebug::LogError("Refused the network's reply: its " + oversized);
                             return onReply({});
                         }
                         onReply(body);
                     }));
}

// With a profile, the record is filled and saved before the server and the caller hear of it, so
// both find it complete. Without one, the record is left alone and only the caller is answered.
void ISocialAPI::EndAuth(const std::optional<Profile>& profile) {
    if (profile) {
        Social_UserData& user = module_.Data()->userData;
        user.socialId = profile->id;
        user.firstName = profile->firstName;
        user.lastName = profile->lastName;
        user.photo = profile->photo;
        user.authorized = true;
        module_.UpdateProfile();
        module_.GC.MenuUI->UpdateTopBlockAccountType();
        ModuleHelper::SaveImportantData();
        TellServer(*profile);
    }
    RunOnce(onAuth, profile);
}

std::int64_t VKApi::UserId() const {
    return network_.CurrentLogin().value_or(SocialNetwork::Login{}).userId;
}

void VKApi::Auth(AuthCallback callback) {
    Note(Format("VKApi Auth {0}", UserId()));
    // A player already authorised is answered from the record, with no request and without
    // touching a sign-in under way.
    if (const Social_UserData& user = module_.Data()->userData; user.authorized)
        return Run(callback, Profile{user.socialId, user.firstName, user.lastName, user.photo});
    BeginAuth(std::move(callback));
    // The VK library may still hold a login that the record lacks; then only the profile is
    // fetched and no sign-in is shown.
    if (network_.CurrentLogin())
        return GetUserInfo();
    network_.LogOut();
    LogIn({});
}

void VKApi::GetUserInfo() {
    Note(Format("GetUserInfo UserRequest {0}", UserId()));
    Request(Format("users.get?user_ids={0}&fields=photo_100", UserId()), [this](const QByteArray& reply) {
        const std::vector<AuthInfo> users = Json::Read<AuthInfoResponse>(reply).ValueOr({}).response;
        // A failed, refused or unreadable reply arrives here as an empty list, so this one test
        // covers them all.
        if (users.empty() || users.front().id == 0)
            return Fail();
        for (const AuthInfo& user : users)
            EndAuth(Profile{user.id, user.first_name, user.last_name, user.photo_100});
    });
}

void VKApi::TellServer(const Profile& profile) {
    module_.ServerApi().SendVkId(profile.id, profile.photo);
}

void VKApi::OpenGroup() {
    module_.GC.MenuUI->OpenVKPageFromFooter();
}

void VKApi::CheckGroup(std::int64_t groupId, Callback<bool> callback) {
    Note("CheckGroup");
    Request(Format("execute.inGroup?groupId={0}", groupId), [groupId, callback](const QByteArray& reply) {
        // An answer of 0 runs the callback with false; a reply without an answer does not run it,
        // so "not a member" and "unknown" stay apart.
        if (const auto answer = Json::Read<InGroupResponse>(reply).ValueOr({}).response) {
            Run(callback, answer == 1);
            Note(Format("User is in group {0}: {1}", groupId, answer == 1));
        }
    });
}

void FBApi::Init() {
    // A library that is already set up is only activated; otherwise activation waits until it
    // reports ready.
    if (network_.IsInitialized())
        return network_.ActivateApp();
    network_.Initialize(Bind(
        this, [this](bool ready) { ready ? network_.ActivateApp() : OwnDebug::LogError("Coudn't init"); }));
}

// Unlike VKApi::Auth, this goes to the network's sign-in even when the record is already
// authorised.
void FBApi::Auth(AuthCallback callback) {
    Note("FB API Auth");
    BeginAuth(std::move(callback));
    LogIn({"public_profile"});
}

void FBApi::GetUserInfo() {
    Request("/me?fields=id,first_name,last_name,picture", [this](const QByteArray& reply) {
        using Json::Member;
        using Json::TextOf;
        const Json::Value me = Json::Parse(reply).ValueOr({});
        bool hasId = false;
        // The id comes as text, and the conversion sets hasId. An empty reply gives no number, so
        // it ends in Fail(). The picture's address lies three levels down, at picture.data.url.
        const Profile profile{TextOf(Member(me, "id")).toLongLong(&hasId), TextOf(Member(me, "first_name")),
                              TextOf(Member(me, "last_name")),
                              TextOf(Member(Member(Member(me, "picture"), "data"), "url"))};
        hasId ? EndAuth(profile) : Fail();
    });
}

void FBApi::TellServer(const Profile& profile) {
    module_.ServerApi().SendFbId(profile.id, profile.photo);
}

void FBApi::OpenGroup() {
    module_.GC.MenuUI->OpenFBPageFromFooter();
}

// The group id is not used: the "installed" field of the player's own profile decides the answer.
// As with VK, a reply without it leaves the callback unrun.
void FBApi::CheckGroup(std::int64_t, Callback<bool> callback) {
    Note("CheckGroup");
    Request("/me?fields=installed", [callback](const QByteArray& reply) {
        if (const auto installed =
                Json::FromValue<bool>(Json::Member(Json::Parse(reply).ValueOr({}), "installed"))) {
            Run(callback, *installed);
            Note(Format("installed (in group): {0}", *installed));
        }
    });
}

} // namespace fablewick
