#include "core/GameController.h"

#include "core/sound/SoundController.h"
#include "core/texts/LocalizController.h"
#include "menu/MenuUIController.h"
#include "platform/Platform.h"
#include "platform/base/Log.h"

namespace fablewick {

GameController::GameController(Platform& platform) : platform(platform) {
    instance = this;
}

GameController::~GameController() {
    instance = nullptr;
}

void GameController::Init() {
    // The language comes first: a template takes its fixed texts when it is built.
    LocalizC->Init();
    MenuUI->GameLoadingUI.Open();
    SoundC->Init();
}

bool GameController::IsItSeparateVersion() {
    return instance && instance->platform.device.ApplicationId().contains("com.quorvane.fablewicksep");
}

void GameController::OpenGDPRWindow(Action continuation) {
    if (platform.preferences->GetInt("GDPRAccepted") == 1)
        return Run(continuation);
    NativeGDPRCallback = std::move(continuation);
    MenuUI->GameLoadingUI.OpenGDPRWindow();
}

void GameController::AcceptGDPRWindow() {
    MenuUI->GameLoadingUI.CloseGDPRWindow();
    platform.preferences->SetInt("GDPRAccepted", 1);
    if (const Status saved = platform.preferences->Save(); !saved)
        Log::Error("The consent was not saved: " + saved.Message());
    RunOnce(NativeGDPRCallback);
}

void GameController::ChooseFirstStoryHandler(int) {
    MenuUI->GameLoadingUI.CloseChooseFirstStoryWindow();
    MenuUI->GameLoadingUI.Close();
}

} // namespace fablewick
