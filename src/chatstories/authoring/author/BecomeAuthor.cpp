/*
 * Leads a player through sign-in, a welcome page, a rules page and a description page, all opened
 * under one host screen. The windows do not know one another: the host gives them their next step
 * as a callback, and keeps the name, photo and final action between steps. Sign-in has to succeed
 * first, because it supplies the name and photo that the last window shows. Leaving the
 * description page, with or without text, ends in End(), which closes the host and runs the
 * caller's action.
 */
#include "chatstories/authoring/author/BecomeAuthor.h"

#include "chatstories/ModuleC.h"
#include "chatstories/authoring/library/LibraryHelpers.h"
#include "chatstories/authoring/model/Censor.h"
#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "economy/ModuleHelper.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "social/Social_Module.h"
#include "social/model/Social_Data.h"
#include "social/signin/Social_API.h"

namespace fablewick::chat {
namespace {

constexpr float PhotoFadeSeconds = 0.3F;

} // namespace

template <class Window>
Window& BecomeAuthor::OpenWindow(const QString& templateName) {
    return *Stage::Current().Open<Window>(templateName, Host(), module);
}

void BecomeAuthor::OpenBecomeAuthorDialog(Action action, bool toRead) {
    callback = std::move(action);
    toRead_ = toRead;
    const auto onAuthor = [this](QString name, QString photoUrl) {
        username = std::move(name);
        photo = std::move(photoUrl);
        OpenInfoWindows();
    };
    // Closing the sign-in closes the whole dialog. The stored action is not run then; the next
    // opening replaces it.
    const auto closed = [this] { Close(); };
    OpenWindow<BecomeAuthorAuth>("ChatAuthorSignIn").Init(onAuthor, closed, toRead);
}

void BecomeAuthor::OpenInfoWindows() {
    // The steps are built from last to first, since each one captures the step after it. They are
    // captured by value because they run long after this method has returned.
    const auto describe = [this] {
        const auto end = [this] { End(); };
        OpenWindow<BecomeAuthorDescription>("ChatAuthorDescription").Init(username, photo, end, toRead_);
    };
    const auto second = [this, describe] {
        auto& rules = OpenWindow<BecomeAuthorInfoWindow>("ChatAuthorRules");
        toRead_ ? rules.Init(describe, "chat_reader_rules_title", "chat_reader_rules_text")
                : rules.Init(describe);
    };
    auto& welcome = OpenWindow<BecomeAuthorInfoWindow>("ChatAuthorWelcome");
    toRead_ ? welcome.Init(second, "chat_reader_welcome_title", "chat_reader_welcome_text")
            : welcome.Init(second);
}

// The action is moved out of the field before it runs, so it may open this dialog again and store
// a new action without destroying the one being executed.
void BecomeAuthor::End() {
    Close();
    Run(std::exchange(callback, {}));
}

// The button offers to continue when the user is already authorized, and otherwise names the
// network that ShowVk() picks. In the signed-in text all spaces of the name become no-break ones,
// so "Ann" and "Lee Roy" stay together on one line.
void BecomeAuthorAuth::Init(Callback<QString, QString> onAuthor, Action onClosed, bool toRead) {
    callback = std::move(onAuthor);
    onClose = std::move(onClosed);
    if (toRead)
        Part<Label>("Title").SetText(Localiz::G("chat_library_block_title"));
    const char* network = LocalizController::ShowVk() ? "chat_auth_vk" : "chat_auth_fb";
    const Social_UserData& user = module.User();
    Part<Label>("SignInButton/Text").SetText(Localiz::G(user.authorized ? "chat_continue" : network));
    // One who has signed in is not asked to again, only whether this is the name to write under.
    Part<Label>("SignInText")
        .SetText(user.authorized
                     ? Localiz::G("chat_author_signed_in_text",
                                  {QString(user.firstName + u' ' + user.lastName).replace(u' ', QChar::Nbsp)})
                     : Localiz::G("chat_author_sign_in_text"));
}

// The loading overlay spans two requests, the network's sign-in and then the server's. It comes
// down here if the first gives no profile, or in OnNewId once the server has answered with an id.
// The profile is copied into the second callback because the reference to it ends with the first.
void BecomeAuthorAuth::BecomeAuthor() {
    module.Loading.Show(this);
    module.GC.Social_ModuleC->API().Auth(
        Bind(this, [this](const std::optional<Social_TempSocialApiData>& profile) {
            if (!profile)
                return module.Loading.Hide(this);
            module.Socket.BecomeAuthor(
                *profile,
                {this, [this, person = *profile](int id) { OnNewId(id, person); }, module.Failure(this)});
        }));
}

void BecomeAuthorAuth::OnNewId(int id, const Social_TempSocialApiData& profile) {
    Social_UserData& user = module.User();
    // The server may answer with another id than the one in use. With id 5 held and 9 received, id
    // becomes 9 and subId 5; if they are equal, subId keeps its value.
    if (user.id != id)
        user.subId = std::exchange(user.id, id);
    module.Data()->isAuthor = true;
    // Saving comes after both the id and the author flag have been changed.
    ModuleHelper::SaveImportantData();
    module.Loading.Hide(this);
    // The callback opens the next window before this one goes. Destroy is used and not Close,
    // because Close here runs onClose, which would shut the whole dialog.
    Run(callback, QString(profile.firstName + u' ' + profile.lastName), profile.photo);
    Host().Destroy();
}

void BecomeAuthorInfoWindow::Init(Action action, const char* titleKey, const char* textKey) {
    callback = std::move(action);
    if (titleKey)
        Part<Label>("Title").SetText(Localiz::G(titleKey));
    if (textKey)
        Part<Label>("Text").SetText(Localiz::G(textKey));
}

// The back key comes here too, so an information page can only be passed forwards. The next window
// is opened before this one closes.
void BecomeAuthorInfoWindow::Next() {
    Run(callback);
    Close();
}

void BecomeAuthorDescription::Init(const QString& name, const QString& photoUrl, Action action, bool toRead) {
    callback = std::move(action);
    // One who came to read has no readers of their own yet.
    if (toRead)
        Part<Label>("DescriptionInput/Placeholder").SetText(Localiz::G("chat_reader_description_hint"));
    Part<Label>("Name").SetText(name);
    const auto show = [this](const Sprite& picture) {
        auto& image = Part<Picture>("Photo");
        image.SetSprite(picture);
        StartRoutine(FadeIn(image, PhotoFadeSeconds));
    };
    // The name is on screen at once and the picture fades in when it arrives. The failure callback
    // is left empty, so the page can be used without a picture.
    module.StoryContainer.LoadImageFromUrl(photoUrl, {this, show, {}});
}

void BecomeAuthorDescription::UpdateAuthorDescription() {
    const QString description = Part<InputField>("DescriptionInput").Text();
    const QString socialRef = Part<InputField>("LinkInput").Text();
    if (Censor::HaveBadWords(description, module.StoryContainer.BadWords))
        return module.Toast.Show(Localiz::G("chat_bad_words"));
    // With both fields empty nothing is sent and the player moves on, just as with Later(). One
    // filled field is enough to send: a link with no description goes out. If Sent() gives false
    // the window stays open with its text.
    const bool blank = description.isEmpty() && socialRef.isEmpty();
    if (blank || module.Sent(module.Socket.UpdateAuthorDescription(description, socialRef), this))
        Run(callback);
}

} // namespace fablewick::chat
