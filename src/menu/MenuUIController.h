#pragma once

#include "menu/launch/GameLoadingScreenUI.h"
#include "menu/windows/BookLoadingScreen.h"
#include "menu/windows/MessageWindows.h"

namespace fablewick {

class EditionWindows;
class FDP_UI_Controller;
class GameController;
class GenreLines;
class MainDynamicSlider;
class MenuNotices;
class NearestUpdate;
class PreBookUIController;
class SettingsUIScreen;
class ShopUIController;
class SponsorScreenUIC;
class TopBar;
class UIBookInfo;
class VIPSubscriptionUIC;
struct ServerGenreData;

/// The main menu, and the windows through which every feature speaks to the player.
class MenuUIController : public Component {
    Q_OBJECT

public:
    /// How far the top of the menu's screens moves down in iPhoneXMode.
    static constexpr qreal NotchOffset = 45;

    explicit MenuUIController(GameController& gc);
    ~MenuUIController() override;

    void Init();

    // The main screen.

    void OpenMainScreen(bool afterClosingBook);
    void HideMainScreen();
    void FillGenresList(const std::vector<ServerGenreData>& genres);
    void ReloadGenresList();
    void UpdateSubscriptionState(bool vip);
    void HOM_Module_CreateHandler();
    void HOM_Module_DestroyHandler();
    /// An open book is closed for the calendar, and continued after it.
    void PrepareForOpeningCalendar();
    void PrepareForClosingCalendar();

    // The roads from the menu.

    void OpenCurrentBook(const QString& bookId);
    /// Says so when the book needs a newer version of the application.
    bool CheckBookIsReady(const QString& bookId);
    void ShowOutdatedClientVersion();
    Q_INVOKABLE void OpenShopScreen(bool diamonds);
    void OpenShopScreenFromStory(bool diamonds);
    void CloseShopScreen();
    Q_INVOKABLE void OpenSettingsScreen();
    Q_INVOKABLE void OpenVIPPanelFromProfileButton();
    Q_INVOKABLE void OpenVKPageFromFooter();
    Q_INVOKABLE void OpenFBPageFromFooter();

    // The top bar. Currency 0 is keys and 1 is diamonds.

    void UpdateTopBlockCurrencies();
    void UpdateTopBlockAccountType();
    void VisibleTopBlockPluses(bool visible);
    void SeparateVersion_SetTopBlockVisibility(bool visible, bool recover);
    Node& CurrencyIcon(int currency) const;
    /// The pill under the key balance, with the label "Text". It is hidden until key recovery shows it.
    Node& KeysTimerBlock() const;
    /// Counts a balance up to its present value, from `amount` below it.
    void CA_StartHandler(int currency, int step, int amount);
    void CA_StepHandler();
    void CA_StopHandler();

    // The back key.

    void LockEscapeHandler() { LockEscapeHandlerState = true; }
    void UnlockEscapeHandler() { LockEscapeHandlerState = false; }
    void EscapeHandler();

    // The shared windows. Their texts are already looked up.

    void OpenInformationWindow(const QString& text, const QString& closeText = {}, Action onClose = {},
                               CloseAction need = CloseAction::Optional);
    void OpenAskWindow(const QString& text, Callback<bool> onAnswer, const AskButtons& buttons = {});
    void ShowInternetErrorWindow(Callback<bool> onConnected = {});
    void CloseInternetErrorWindow();
    /// The action runs however the window is closed.
    void OpenDowloadBundleError(const QString& error, Action onClose);
    /// In the middle of the screen, or over the control that the wait is for.
    void VisibleLightLoading(bool visible, const Node* over = nullptr);

    // The book loading screen.

    void ShowLoadingScreen(const QString& bookId);
    void SetLoadinScreenProgress(int percent) { bookLoading_.SetProgress(percent); }
    void HideLoadingScreen();
    bool isLoadingScreenOpened() const { return bookLoading_.IsOpen(); }
    /// The action runs once, when the screen next hides.
    void SetEndLoadingFunc(Action action) { bookLoading_.SetEndLoadingFunc(std::move(action)); }

    // Notices.

    void ShowSocialNetworksWindow();
    void HideSocialNetworksWindow();
    void OpenVIPChangesWindowGO();
    void OpenRateAndroidWindow();
    void OpeniOSAskNotificationsWindow(const QString& text);
    void OpenAskGenderWindow(bool withNotice);
    void CloseAskGenderWindow();

    // The windows of other builds and editions.

    void OpenIOSMoveToAnotheBuildWindow(int launches);
    void OpenIOSMoveFromOldBuildWindow();
    void Separate_OpenEndBookWindow();
    Q_INVOKABLE void SeparateVersion_OpenFreeVersionPage();

    GameLoadingScreenUI GameLoadingUI;
    // Set by the first scene, before Init.
    ShopUIController* ShopUI = nullptr;
    VIPSubscriptionUIC* VIPUI = nullptr;
    SponsorScreenUIC* SponsorUI = nullptr;
    PreBookUIController* PreBookUI = nullptr;
    SettingsUIScreen* SettingsUI = nullptr;
    MainDynamicSlider* SliderUI = nullptr;
    FDP_UI_Controller* FDP_UI = nullptr;

    bool iPhoneXMode = false;
    /// One flag, not a count: while it is set the back key does nothing.
    bool LockEscapeHandlerState = false;

private:
    void Adapt();
    /// Null unless a book is open.
    UIBookInfo* OpenReader() const;

    GameController& GC;
    InformationWindow information_{LockEscapeHandlerState};
    AskWindow ask_{LockEscapeHandlerState};
    NoInternetWindow noInternet_;
    View LightLoadingScreenGO{"LightLoadingScreen", Layer::Overlays, this};
    BookLoadingScreen bookLoading_{this};

    View MainScreen{"StartScreen", Layer::Menu, this};
    const std::unique_ptr<TopBar> topBar_;
    const std::unique_ptr<GenreLines> lines_;
    const std::unique_ptr<NearestUpdate> nearestUpdate_;
    const std::unique_ptr<MenuNotices> notices_;
    const std::unique_ptr<EditionWindows> editions_;
    bool GenresListWasBuilt = false;
    bool DelayedUIUpdateSubscription = false;
    bool LastCalendarOpeningWasFromStory = false;
};

} // namespace fablewick
