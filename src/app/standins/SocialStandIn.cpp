/*
 * Plays a social network with test profiles: it signs one in, answers a few requests about it and
 * shows a share sheet. profile_ is an index into Profiles, or -1 when nobody is signed in;
 * Remember saves it together with member_, and the constructor reads both back. LogIn keeps its
 * callback until EndLogIn reports how the login ended. Request gets its replies from Answer, which
 * builds them from the same two values.
 */
#include "app/standins/SocialStandIn.h"

#include "app/standins/TestProfiles.h"

#include "platform/Platform.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/scene/Button.h"
#include "platform/storage/Files.h"

namespace fablewick {
namespace {

constexpr auto StateFile = "social-network.json";

constexpr std::span Profiles = TestProfiles;

/// The sheet's rows, in the order of the profiles.
constexpr const char* ProfileRows[] = {"FirstProfile", "SecondProfile"};
// LogIn uses the row's number to index Profiles, so the two lists must be equally long.
static_assert(std::size(ProfileRows) == std::size(TestProfiles));

// Two profiles with the same first name would get the same address.
QString AddressOf(const TestProfile& profile) {
    return QString(profile.firstName).toLower() + "@fablewick.example";
}

} // namespace

SocialStandIn::SocialStandIn(Platform& platform) : platform_(platform) {
    // A file that is missing or cannot be parsed leaves nobody signed in and no membership.
    const Json::Value state =
        Json::Parse(ReadFile(platform.dataFolder->PathOf(StateFile)).ValueOr({})).ValueOr({});
    // With two profiles the range is -1 to 1: a stored 5 becomes 1, and a missing number becomes
    // -1.
    profile_ = std::clamp(Json::FromValue<int>(Json::Member(state, "profile")).ValueOr(-1), -1,
                          int(Profiles.size()) - 1);
    member_ = Json::Member(state, "member") == true;

    // Opening either network's page counts as joining. The whole URL has to equal the setting.
    connect(&platform.device, &Device::openRequested, this, [this](const QUrl& url) {
        for (const char* page : {"links.vk", "links.facebook"}) {
            if (url == QUrl(platform_.settings.Text(page)))
                SetMember(true);
        }
    });
}

void SocialStandIn::Remember() const {
    const Json::Object state{{"profile", profile_}, {"member", member_}};
    if (const Status written = WriteFile(platform_.dataFolder->PathOf(StateFile), Json::Write(state));
        !written)
        Log::Warning(written.Message());
}

void SocialStandIn::Initialize(Callback<bool> onReady) {
    After(0, [this, onReady] { onReady(initialized_ = true); });
}

std::optional<SocialNetwork::Login> SocialStandIn::CurrentLogin() const {
    if (profile_ < 0)
        return std::nullopt;
    return Login{Profiles[profile_].id, AddressOf(Profiles[profile_])};
}

void SocialStandIn::LogIn(const QStringList&, Callback<LogInEnd> onEnd) {
    // Ends a login that is still waiting. It has to come before the new callback is stored, or it
    // would cancel that one instead.
    EndLogIn(LogInEnd::Cancelled);
    onLogInEnd_ = std::move(onEnd);
    // As a network's own application on the phone, it asks nobody who is signed in already.
    if (profile_ >= 0)
        return EndLogIn(LogInEnd::SignedIn);
    signInSheet_.Part<Toggle>("MemberSwitch").SetOn(member_);
    for (size_t row = 0; row < std::size(ProfileRows); ++row) {
        const TestProfile& profile = Profiles[row];
        // Makes the part names into paths, such as FirstProfile/Initials for row 0, so both rows
        // can use the same names inside.
        const QString prefix = QString(ProfileRows[row]) + '/';
        signInSheet_.SetText(prefix + "Initials",
                             QString(QChar(profile.firstName[0])) + QChar(profile.lastName[0]));
        signInSheet_.SetText(prefix + "Address", AddressOf(profile));
    }
    signInSheet_.Show();
}

void SocialStandIn::LogOut() {
    profile_ = -1;
    Remember();
}

// Takes an index, not a profile's id. It must be in range, because CurrentLogin and Answer check
// only for negative values.
void SocialStandIn::SignInAs(int profile) {
    profile_ = profile;
    Remember();
    EndLogIn(LogInEnd::SignedIn);
}

void SocialStandIn::SetMember(bool member) {
    member_ = member;
    Remember();
}

// A failure also signs out whoever was signed in, and saves that.
void SocialStandIn::Fail() {
    LogOut();
    EndLogIn(LogInEnd::Failed);
}

void SocialStandIn::EndLogIn(LogInEnd end) {
    signInSheet_.Hide();
    After(0, [onEnd = std::exchange(onLogInEnd_, nullptr), end] { Run(onEnd, end); });
}

void SocialStandIn::Request(const QString& path, Callback<Result<QByteArray>> onReply) {
    // Answer runs inside the scheduled call, so the reply reflects who is signed in then, not at
    // the time of the request.
    After(0, [this, path, onReply] { onReply(Answer(path)); });
}

Result<QByteArray> SocialStandIn::Answer(const QString& path) const {
    using Json::Object;
    if (profile_ < 0)
        return Error{"Nobody is signed in"};
    const TestProfile& me = Profiles[profile_];
    const Json::Value photo = Json::FromText(
        Format("http://{0}:{1}/{2}", platform_.settings.Text("chat.host"),
               platform_.settings.Text("chat.contentPort"), TestProfilePicturePath(me.picture)));
    if (path.startsWith("users.get?")) {
        const Object user{
            {"id", me.id}, {"first_name", me.firstName}, {"last_name", me.lastName}, {"photo_100", photo}};
        return Json::Write(Object{{"response", Json::Array(1, user)}});
    }
    if (path.startsWith("execute.inGroup?"))
        return Json::Write(Object{{"response", member_ ? 1 : 0}});
    // Has to come before the "/me?" test, which would match this path too.
    if (path == "/me?fields=installed")
        return Json::Write(Object{{"installed", member_}});
    // The id is text here, while the users.get reply sends it as a number.
    if (path.startsWith("/me?"))
        return Json::Write(Object{{"id", std::to_string(me.id)},
                                  {"first_name", me.firstName},
                                  {"last_name", me.lastName},
                                  {"picture", Object{{"data", Object{{"url", photo}}}}}});
    return Error{"Unknown request " + path};
}

// The label holds the only copy of the text; CopyShared reads it back from there.
void SocialStandIn::Share(const QString&, const QString& text) {
    shareSheet_.SetText("SharedText", text);
    shareSheet_.Show();
}

void SocialStandIn::CopyShared() {
    platform_.device.SetClipboard(shareSheet_.Part<Label>("SharedText").Text());
    shareSheet_.Hide();
    After(0, [this] { Run(onMessage_, QString("shareCallback|true")); });
}

} // namespace fablewick
