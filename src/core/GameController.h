#pragma once

#include "platform/loop/Component.h"

namespace fablewick {

struct Platform;
class LocalizController;
class MenuUIController;
class SoundController;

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
    LocalizController* LocalizC = nullptr;
    SoundController* SoundC = nullptr;

private:
    Action NativeGDPRCallback;
};

} // namespace fablewick
