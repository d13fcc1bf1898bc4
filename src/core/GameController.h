#pragma once

#include "platform/loop/Component.h"

namespace fablewick {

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
class TimersController;
namespace chat {
class ModuleC;
}

/// The meeting point of the features: it holds every controller and runs the start-up chain.
class GameController : public Component {
public:
    static inline GameController* instance = nullptr;

    explicit GameController(Platform& platform);
    ~GameController() override;

    void Init();

    static bool IsItSeparateVersion();

    void OpenGDPRWindow(Action continuation);
    void AcceptGDPRWindow();
    void ChooseFirstStoryHandler(int answer);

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

private:
    Action NativeGDPRCallback;
};

} // namespace fablewick
