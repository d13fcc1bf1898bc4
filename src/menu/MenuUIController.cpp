#include "menu/MenuUIController.h"

#include "core/GameController.h"
#include "core/net/ExternalController.h"
#include "core/texts/Localiz.h"

namespace fablewick {
class TopBar {};
class GenreLines {};
class NearestUpdate {};
class MenuNotices {};
class EditionWindows {};

MenuUIController::MenuUIController(GameController& gc)
    : GameLoadingUI(gc), GC(gc),
      noInternet_(LockEscapeHandlerState, [this](Action onSuccess, Action onFailure) {
          GC.ExternalC->LightCheckInternetWrapper(std::move(onSuccess), std::move(onFailure), true);
      }) {}

void MenuUIController::OpenInformationWindow(const QString& text, const QString& closeText, Action onClose,
                                             CloseAction need) {
    information_.Open(text, closeText, std::move(onClose), need);
}

void MenuUIController::OpenAskWindow(const QString& text, Callback<bool> onAnswer,
                                     const AskButtons& buttons) {
    ask_.Open(text, std::move(onAnswer), buttons);
}

void MenuUIController::ShowInternetErrorWindow(Callback<bool> onConnected) {
    noInternet_.Open(std::move(onConnected));
}

void MenuUIController::CloseInternetErrorWindow() {
    noInternet_.Close();
}

void MenuUIController::OpenDowloadBundleError(const QString& error, Action onClose) {
    const QString detail = "\n<color=red><size=18>" + RichText::Escape(error) + "</size></color>";
    OpenInformationWindow(Localiz::G("DownloadBundleErrorMsg") + detail, {}, std::move(onClose),
                          CloseAction::Required);
}

void MenuUIController::VisibleLightLoading(bool visible) {
    visible ? LightLoadingScreenGO.Show() : LightLoadingScreenGO.Hide();
}

void MenuUIController::ShowLoadingScreen(const QString&) {
    bookLoading_.Show({.tallPhone = iPhoneXMode});
}

void MenuUIController::HideLoadingScreen() {
    bookLoading_.Hide();
}

void MenuUIController::SeparateVersion_OpenFreeVersionPage() {}

MenuUIController::~MenuUIController() = default;
void MenuUIController::Init() {}
void MenuUIController::OpenMainScreen(bool) {}
void MenuUIController::HideMainScreen() {}
void MenuUIController::FillGenresList(const std::vector<ServerGenreData>&) {}
void MenuUIController::ReloadGenresList() {}
void MenuUIController::UpdateSubscriptionState(bool) {}
void MenuUIController::HOM_Module_CreateHandler() {}
void MenuUIController::HOM_Module_DestroyHandler() {}
void MenuUIController::PrepareForOpeningCalendar() {}
void MenuUIController::PrepareForClosingCalendar() {}
void MenuUIController::OpenCurrentBook(const QString&) {}
bool MenuUIController::CheckBookIsReady(const QString&) {
    return {};
}
void MenuUIController::ShowOutdatedClientVersion() {}
void MenuUIController::OpenShopScreen(bool) {}
void MenuUIController::OpenShopScreenFromStory(bool) {}
void MenuUIController::CloseShopScreen() {}
void MenuUIController::OpenSettingsScreen() {}
void MenuUIController::OpenVIPPanelFromProfileButton() {}
void MenuUIController::OpenVKPageFromFooter() {}
void MenuUIController::OpenFBPageFromFooter() {}
void MenuUIController::UpdateTopBlockCurrencies() {}
void MenuUIController::UpdateTopBlockAccountType() {}
void MenuUIController::VisibleTopBlockPluses(bool) {}
void MenuUIController::SeparateVersion_SetTopBlockVisibility(bool, bool) {}
Node& MenuUIController::CurrencyIcon(int) const {
    return LightLoadingScreenGO.Root();
}
Node& MenuUIController::KeysTimerBlock() const {
    return LightLoadingScreenGO.Root();
}
void MenuUIController::CA_StartHandler(int, int, int) {}
void MenuUIController::CA_StepHandler() {}
void MenuUIController::CA_StopHandler() {}
void MenuUIController::EscapeHandler() {}
void MenuUIController::ShowSocialNetworksWindow() {}
void MenuUIController::HideSocialNetworksWindow() {}
void MenuUIController::OpenVIPChangesWindowGO() {}
void MenuUIController::OpenRateAndroidWindow() {}
void MenuUIController::OpeniOSAskNotificationsWindow(const QString&) {}
void MenuUIController::OpenAskGenderWindow(bool) {}
void MenuUIController::CloseAskGenderWindow() {}
void MenuUIController::OpenIOSMoveToAnotheBuildWindow(int) {}
void MenuUIController::OpenIOSMoveFromOldBuildWindow() {}
void MenuUIController::Separate_OpenEndBookWindow() {}
} // namespace fablewick
