#include "menu/MenuUIController.h"

#include "core/GameController.h"
#include "core/texts/Localiz.h"

namespace fablewick {

MenuUIController::MenuUIController(GameController& gc)
    : GameLoadingUI(gc), GC(gc),
      noInternet_(LockEscapeHandlerState, [](Action onSuccess, Action) { onSuccess(); }) {}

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

} // namespace fablewick
