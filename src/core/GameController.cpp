/*
 * Sets up the shared controller, answers questions about the build and passes work on to the
 * controllers it points to. Init uses those pointers at once: it loads the texts, opens the
 * loading window and then starts the start-up chain. The static queries reach the platform through
 * the instance pointer; without an instance the build flags are false and the platform counts as
 * Android. Reading the catalogue again goes through the internet check, which offers the player
 * another try.
 */
#include "core/GameController.h"

#include "core/analytics/AnalyticsC.h"
#include "core/net/ExternalController.h"
#include "core/net/ServerManager.h"
#include "core/startup/StartUp.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/LocalizController.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/offers/BookOffersController.h"
#include "menu/MenuUIController.h"
#include "menu/notifications/NotificationsController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/Platform.h"
#include "platform/net/WebAddress.h"
#include "story/BookController.h"

namespace fablewick {

namespace {

constexpr auto ProId = "com.quorvane.fablewickpro";
constexpr auto SeparateIdPrefix = "com.quorvane.fablewicksep";

QString ApplicationId() {
    return GameController::instance ? GameController::instance->platform.device.ApplicationId() : QString();
}

bool BuildFlag(const char* key) {
    return GameController::instance && GameController::instance->platform.settings.Flag(key);
}

} // namespace

GameController::GameController(Platform& platform)
    : platform(platform), startUp_(std::make_unique<StartUp>(*this)),
      WeNeedToMeasureNotifyConsent(platform.settings.Flag("notifications.measureConsent")) {
    // Runs after the member initialisers, so while StartUp is being constructed this object cannot
    // yet be reached through the instance pointer.
    instance = this;
}

GameController::~GameController() {
    // From here on the static queries give their fallback answers instead of reading a destroyed
    // object.
    instance = nullptr;
}

void GameController::Init() {
    connect(&platform.loop, &FrameLoop::pauseChanged, this, &GameController::OnPauseChanged);
    connect(&platform.stage, &Stage::keyReleased, this, &GameController::OnTesterKey);
    // The language comes first: a template takes its fixed texts when it is built.
    LocalizC->Init();
    MenuUI->GameLoadingUI.Open();
    startUp_->StartMainCycle();
}

bool GameController::HasStarted() const {
    return startUp_->IsOver();
}

bool GameController::IsItProVersion() {
    return ApplicationId() == ProId || IsItSeparateVersion();
}

bool GameController::IsItSeparateVersion() {
    return ApplicationId().contains(SeparateIdPrefix);
}

QString GameController::SeparateVersion_GetBookID() {
    // Cuts out the prefix and the dot after it, so an id that ends in ".verdane_1" after the
    // prefix leaves "verdane_1". An id without them comes back whole.
    return ApplicationId().remove(QString(SeparateIdPrefix) + u'.');
}

PlatformKind GameController::GetPlatform() {
    return instance ? instance->platform.device.Platform() : PlatformKind::Android;
}

bool GameController::BuildForTesters() {
    return BuildFlag("tester");
}

bool GameController::IsDBGModeActive() {
    // BuildForTesters is true only when there is an instance, so it must stay on the left of the
    // dereference. The default of 1 turns the mode on in a tester build until the preference says
    // otherwise.
    return BuildForTesters() && instance->platform.preferences->GetInt("DBGState", 1) == 1;
}

bool GameController::LoadLocalStoriesJSON() {
    return BuildFlag("content.builtinCatalogue");
}

bool GameController::AllowSkipChapterByHomeButton() {
    return BuildFlag("tester.skipChapters");
}

// The action is taken by value, so the routine keeps its own copy across the wait.
Routine GameController::DelaySmth(Action action, float seconds) {
    co_await Seconds(seconds);
    action();
}

void GameController::ActionThroughCheckingInternet(Action action, bool showLightLoading) {
    // Holds a copy of the action, because the window may answer after this call has returned. An
    // answer of "not connected" runs nothing.
    const auto offerToRepeat = [this, action] {
        MenuUI->ShowInternetErrorWindow([action](bool connected) {
            if (connected)
                Run(action);
        });
    };
    ExternalC->LightCheckInternetWrapper(action, offerToRepeat, showLightLoading);
}

void GameController::UpdateJSONInfo() {
    // Ignores the list it is handed and asks ServerM for the genres. The pre-book window is
    // reloaded only while it is open.
    const auto rebuildMenu = [this](const std::vector<ServerGenreData>&) {
        MenuUI->FillGenresList(ServerM->GetGenresList());
        if (MenuUI->PreBookUI->isOpened())
            MenuUI->PreBookUI->Reload();
    };
    ActionThroughCheckingInternet(
        [this, rebuildMenu] { ServerM->GetIndexBooksData(nullptr, rebuildMenu, {}); }, true);
}

void GameController::OpenHO_OfferIfItExist(float delay) {
    // The offer type is checked now, before the delay, and not again when the delay ends.
    if (HO_ModuleC->curentOfferType() != HardOfferTypeE::None)
        StartRoutine(DelaySmth([this] { HO_ModuleC->ShowOfferInTurn(); }, delay));
}

void GameController::OpenMarketPage() {
    platform.device.OpenUrl(GetPlatform() == PlatformKind::Android
                                ? "market://details?id=" + PercentEncoded(ApplicationId())
                                : platform.settings.Text("links.appStore"));
}

void GameController::SwitchAudioListener(bool on) {
    platform.audio.SetListening(on);
}

void GameController::OnPauseChanged() {
    if (!BookC->IsOpeningRightNow && BookC->WasOpenedInThisSession &&
        BookC->WasClosedInTheChapterMiddleLastTime)
        AnalyticsC->SendLeftBookEvent(EPlayerLeftBookType::PlayerLeftStoryInTheMOC, DataC->Data.Stats, "");
    // The handler takes no notice of the signal's paused flag, so this runs both on pausing and on
    // resuming.
    NotificationC->UpdateAllNotifications();
}

void GameController::OnTesterKey(int key) {
    // Keys do nothing until the start-up chain is over, even in a tester build.
    if (!BuildForTesters() || !HasStarted())
        return;
    switch (key) {
    case Qt::Key_G:
        return DataC->ChangeCurrencies(0, -1, true);
    case Qt::Key_H:
        return DataC->ChangeCurrencies(0, 1, true);
    case Qt::Key_U:
        return UpdateJSONInfo();
    case Qt::Key_X:
        return BOffersC->PlanPurchaseOfferRecovering();
    }
}

} // namespace fablewick
