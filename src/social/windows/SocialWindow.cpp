/*
 * Gives the social windows their shared ways of filling a template, and adds small components that
 * act on their own node. The window helpers look up parts by path below the host at each call and
 * keep no copies, so a window can be filled again. UpperCaseCode is the one that leaves something
 * behind, a signal connection.
 */
#include "social/windows/SocialWindow.h"

#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "core/util/Extensions.h"
#include "core/util/ImageDownloader.h"
#include "platform/Platform.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "social/Social_Module.h"
#include "social/signin/Social_API.h"

namespace fablewick {

void SocialWindow::OpenPolicy() {
    Platform& platform = module_.GC.platform;
    platform.device.OpenUrl(platform.settings.Text("links.privacy"));
}

void SocialWindow::SetText(const QString& path, const QString& text) const {
    Part<Label>(path).SetText(text);
}

void SocialWindow::Show(std::initializer_list<const char*> paths, bool shown) const {
    for (const char* path : paths)
        Part(path).SetActive(shown);
}

void SocialWindow::ShowAmounts(const QString& path, const Social_RewardData& amounts) const {
    // With 10 diamonds and no tickets under "Reward", "Reward/Diamonds" shows 10 and "Reward/Keys"
    // is hidden.
    for (const auto& [counter, count] :
         {std::pair("/Diamonds", amounts.diamonds), std::pair("/Keys", amounts.tickets)}) {
        Part(path + counter).SetActive(count > 0);
        SetText(path + counter + "/Count", QString::number(count));
    }
}

void SocialWindow::ShowInviter(const Inviter& inviter) const {
    const QString name = inviter.name.trimmed();
    SetText("Inviter/Title",
            Localiz::G(inviter.gender == 1 ? "social_weclome_ui_invite_w" : "social_weclome_ui_invite_m"));
    // The bare name is used only when there is a photo too. Otherwise it goes into the general
    // player text, which is trimmed because the name may be empty.
    SetText("Inviter/Name", inviter.photo.isEmpty() || name.isEmpty()
                                ? Localiz::G("profile_player", {name}).trimmed()
                                : name);
    ImageDownloader::Instanse->Load(Part<Picture>("Inviter/Photo"), inviter.photo);
}

void SocialWindow::UpperCaseCode() const {
    // Each call adds another connection, so this belongs where it runs once per window. The field
    // is also the context object, which ends the connection with it.
    auto* field = &Part<InputField>("CodeInput");
    connect(field, &InputField::edited, field,
            [field](const QString& text) { field->SetText(text.toUpper()); });
}

Social_Data& SocialWindow::Data() const {
    return *module_.Data();
}

void GetEmailIfAvailable::Awake() {
    const auto login = module_.API().VkLogin();
    Host().Require<Label>("Text")->SetText(login ? login->email : QString());
}

void Social_UIElement_ProfileScaler::Awake() {
    Host().Require("Body")->SetActive(false);
    connect(Host().Require("Header"), &QQuickItem::heightChanged, this,
            &Social_UIElement_ProfileScaler::Place);
    // A header that keeps its height sends no signal, and without this call the body would stay
    // hidden.
    After(0, [this] { Place(); });
}

void Social_UIElement_ProfileScaler::Place() const {
    Node& body = *Host().Require("Body");
    Extensions::SetTop(body, Host().Require("Header")->Height());
    body.SetActive(true);
}

void Social_UIElement_LoadingImage::Update(float deltaTime) {
    constexpr float tickAngle = 45;
    constexpr float tickTime = 0.2f;
    if ((time += deltaTime) < tickTime)
        return;
    // The excess is dropped, so even a long frame turns the node by one step only.
    time = 0;
    // The angle wraps: after -315 comes -360, which becomes 0.
    Host().SetLocalRotation(std::fmod(Host().LocalRotation() - tickAngle, 360));
}

} // namespace fablewick
