#pragma once

#include "platform/loop/Component.h"

#include <map>
#include <optional>

namespace fablewick {

enum class PlatformKind;
struct Platform;
class AB_Controller;
class AdController;
class AnalyticsC;
class BookController;
class BookOffersController;
class BundlesController;
class BundlesManager;
class CalendarController;
class DatingsController;
class EngagementController;
class ExternalController;
class GPGController;
class HardOffers_Module;
class KeysController;
class LocalizController;
class MenuUIController;
class NotificationsController;
class SaveLoadSystem;
class ServerManager;
class ShopInfo;
class Social_Module;
class SoundController;
class StartUp;
class TimersController;
namespace chat {
class ModuleC;
}

/// Why the player is asked to allow notifications.
enum class AskAboutPushTypeE { RestoringKeys, RestoringDiamonds, NewBooks };

/// The meeting point of the features: it holds every controller, starts them, and offers what they share.
class GameController : public Component {
public:
    static inline GameController* instance = nullptr;

    /// A book that asks for a higher one is shown but does not open.
    static constexpr int BuildNumber = 50;

    explicit GameController(Platform& platform);
    ~GameController() override;

    /// Begins the start-up chain.
    void Init();
    /// The chain has reached the main menu or the choice of a first story.
    bool HasStarted() const;

    // The edition and the build.

    /// True of the separate edition too.
    static bool IsItProVersion();
    static bool IsItSeparateVersion();
    static QString SeparateVersion_GetBookID();
    static PlatformKind GetPlatform();
    static bool BuildForTesters();
    static bool IsDBGModeActive();
    static bool LoadLocalStoriesJSON();
    static bool AllowSkipChapterByHomeButton();

    // Services.

    /// For the caller to run on its own component.
    static Routine DelaySmth(Action action, float seconds);
    /// Without the internet, the player may try again until it is there.
    void ActionThroughCheckingInternet(Action action, bool showLightLoading);
    /// Reads the catalogue again and rebuilds the menu.
    void UpdateJSONInfo();
    void OpenHO_OfferIfItExist(float delay);
    void OpenMarketPage();
    void SwitchAudioListener(bool on);

    // The way into the first or the last book: startup/FirstBook.cpp.

    void OpenGDPRWindow(Action continuation);
    void AcceptGDPRWindow();
    void ChooseFirstStoryHandler(int answer);
    void ChooseGenderHandler(const QString& answer);
    void DeepLinkActivated(const std::optional<std::map<QString, QString>>& appLink);
    void LoadLastBook();
    void UpdateGameStateAfterCloudDataLoaded();

    // What the player is asked between chapters: startup/Prompts.cpp.

    void AskAboutRateTrigger();
    void AndroidRateResult(bool answer);
    void AskAboutSocialTrigger();
    void ShowNativeJoinSocialGroupWindow();
    void GiveRewardForSocialNetworks();
    void AskAboutPushTrigger(AskAboutPushTypeE reason, const Action& action = {});
    void AskiOSPushNotificationsHandler(bool answer);
    void GiveRewardForiOSNotificationsEnabling();
    void CheckMeasureConsent();

    Platform& platform;

    // Set by the first scene, before Init.
    MenuUIController* MenuUI = nullptr;
    SaveLoadSystem* DataC = nullptr;
    BookController* BookC = nullptr;
    LocalizController* LocalizC = nullptr;
    ExternalController* ExternalC = nullptr;
    fablewick::AnalyticsC* AnalyticsC = nullptr;
    AdController* AdControl = nullptr;
    ServerManager* ServerM = nullptr;
    BundlesController* BundlesC = nullptr;
    KeysController* KeysC = nullptr;
    NotificationsController* NotificationC = nullptr;
    SoundController* SoundC = nullptr;
    GPGController* GPGC = nullptr;
    BookOffersController* BOffersC = nullptr;
    EngagementController* EngagementC = nullptr;
    CalendarController* CalendarC = nullptr;
    DatingsController* DatesC = nullptr;
    HardOffers_Module* HO_ModuleC = nullptr;
    Social_Module* Social_ModuleC = nullptr;
    chat::ModuleC* ChatStories_ModuleC = nullptr;
    TimersController* TimersC = nullptr;
    AB_Controller* ABC = nullptr;
    BundlesManager* BundlesM = nullptr;
    ShopInfo* Shop = nullptr;

    /// The separate edition resumed its book with no key in hand: progress is not stored.
    bool SeparateVersion_WithoutTicketsMode = false;
    /// The separate edition resumed its book by starting the next chapter at once.
    bool SeparateVersion_AutoContinuingMode = false;

private:
    void OnPauseChanged();
    void OnTesterKey(int key);
    QString FirstStoryFor(int answer) const;
    void GiveRewardOnce(bool& wasGiven);
    /// The player has allowed notifications.
    void ConfirmPush();
    /// Opens a window that comes on its own once no other window is in front.
    void InTurn(Action open);

    std::unique_ptr<StartUp> startUp_;
    bool WeNeedToMeasureNotifyConsent;
    bool pushQuestionWaits_ = false;
    QString _DeepLinkFirstBookID; // NOLINT(bugprone-reserved-identifier): the name that links know it by
    Action NativeGDPRCallback;
};

} // namespace fablewick
