/*
 * Chooses one social network by the interface's language and passes sign-in, profile and community
 * requests on to it. Init must run first: until then Auth answers with nothing and the other
 * forwarded calls do nothing.
 */
#include "social/signin/Social_API.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "platform/Platform.h"
#include "social/Social_Module.h"
#include "social/model/Social_Data.h"

namespace fablewick {

void Social_API::Init() {
    OwnDebug::Log("Init Social_API", OwnDebug::SignIn);
    // Read once; a later change of language keeps the chosen client until Init runs again.
    const bool vk = LocalizController::ShowVk();
    if (vk)
        socialApi = std::make_unique<VKApi>(module_, services_.vk, services_.shareSheet);
    else
        socialApi = std::make_unique<FBApi>(module_, services_.facebook, services_.shareSheet);
    // A setting that is not a number gives 0.
    groupId =
        module_.GC.platform.settings.Text(vk ? "social.vkGroupId" : "social.facebookGroupId").toLongLong();
    socialApi->Init();
}

void Social_API::Auth(AuthCallback callback) {
    OwnDebug::Log("API Auth", OwnDebug::SignIn);
    socialApi ? socialApi->Auth(std::move(callback)) : Run(callback, std::nullopt);
}

void Social_API::GetUserInfo() {
    OwnDebug::Log("API GetUserInfo", OwnDebug::SignIn);
    if (socialApi)
        socialApi->GetUserInfo();
}

void Social_API::OpenGroup() {
    OwnDebug::Log("API OpenGroup", OwnDebug::SignIn);
    if (socialApi)
        socialApi->OpenGroup();
}

void Social_API::CheckGroup(Callback<bool> callback) {
    OwnDebug::Log("API CheckGroup", OwnDebug::SignIn);
    // Once the bonus is recorded the callback is dropped unanswered, so a caller that needs an
    // answer must look at the flag itself.
    if (socialApi && !module_.Data()->userData.groupBonusAdded)
        socialApi->CheckGroup(groupId, std::move(callback));
}

void Social_API::SendReferralCode(const QString& referralCode) {
    OwnDebug::Log("API SendReferralCode", OwnDebug::SignIn);
    const Platform& platform = module_.GC.platform;
    const QString googlePlayUrl =
        platform.settings.Text("links.store") + "?id=" + platform.device.ApplicationId();
    const QString appStoreUrl = platform.settings.Text("links.appStore");
    // Goes straight to the share sheet, so it needs no chosen network and works before Init too.
    services_.shareSheet.Share(
        "", Localiz::G("social_share_text_new", {referralCode, googlePlayUrl, appStoreUrl}));
}

} // namespace fablewick
