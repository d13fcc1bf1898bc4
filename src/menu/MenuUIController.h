#pragma once

#include "menu/launch/GameLoadingScreenUI.h"
#include "menu/windows/BookLoadingScreen.h"
#include "menu/windows/MessageWindows.h"

namespace fablewick {

class GameController;

/// The main menu, and the windows through which every feature speaks to the player.
class MenuUIController : public Component {
    Q_OBJECT

public:
    explicit MenuUIController(GameController& gc);

    // The shared windows. Their texts are already looked up.

    void OpenInformationWindow(const QString& text, const QString& closeText = {}, Action onClose = {},
                               CloseAction need = CloseAction::Optional);
    void OpenAskWindow(const QString& text, Callback<bool> onAnswer, const AskButtons& buttons = {});
    void ShowInternetErrorWindow(Callback<bool> onConnected = {});
    void CloseInternetErrorWindow();
    /// The action runs however the window is closed.
    void OpenDowloadBundleError(const QString& error, Action onClose);
    void VisibleLightLoading(bool visible);

    // The book loading screen.

    void ShowLoadingScreen(const QString& bookId);
    void SetLoadinScreenProgress(int percent) { bookLoading_.SetProgress(percent); }
    void HideLoadingScreen();
    bool isLoadingScreenOpened() const { return bookLoading_.IsOpen(); }
    /// The action runs once, when the screen next hides.
    void SetEndLoadingFunc(Action action) { bookLoading_.SetEndLoadingFunc(std::move(action)); }

    Q_INVOKABLE void SeparateVersion_OpenFreeVersionPage();

    GameLoadingScreenUI GameLoadingUI;
    bool iPhoneXMode = false;
    /// One flag, not a count: while it is set the back key does nothing.
    bool LockEscapeHandlerState = false;

private:
    GameController& GC;
    InformationWindow information_{LockEscapeHandlerState};
    AskWindow ask_{LockEscapeHandlerState};
    NoInternetWindow noInternet_;
    View LightLoadingScreenGO{"LightLoadingScreen", Layer::Overlays, this};
    BookLoadingScreen bookLoading_{this};
};

} // namespace fablewick
