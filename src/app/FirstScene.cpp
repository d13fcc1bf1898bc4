#include "app/FirstScene.h"

#include "app/standins/NotificationsStandIn.h"
#include "core/sound/SoundController.h"
#include "core/texts/LocalizController.h"
#include "core/theme/Theme.h"
#include "core/theme/ThemeController.h"
#include "core/util/ImageDownloader.h"
#include "menu/MenuUIController.h"
#include "menu/calendar/CalendarController.h"
#include "menu/dates/DatingsController.h"
#include "menu/daypass/FDP_UI_Controller.h"
#include "menu/notifications/NotificationsController.h"
#include "menu/prebook/PreBookUIController.h"
#include "menu/slider/MainDynamicSlider.h"
#include "platform/Platform.h"

namespace fablewick {

// Constructors only keep what they are given. Controllers reach each other from their Init onwards.
FirstScene::FirstScene(Platform& platform) : GC(platform) {
    Add<ThemeController>(INativeTheme::For(platform.device.Platform()));
    Add<ImageDownloader>(platform.http);
    GC.LocalizC = Add<LocalizController>(GC);
    GC.SoundC = Add<SoundController>(platform.audio);

    // Saved state and content.

    // Analytics, engagement and the cloud copy.

    // Stories.

    // The economy.

    // The menu.
    GC.MenuUI = Add<MenuUIController>(GC);
    GC.MenuUI->PreBookUI = Add<PreBookUIController>(GC);
    GC.MenuUI->SliderUI = Add<MainDynamicSlider>(GC);
    GC.MenuUI->FDP_UI = Add<FDP_UI_Controller>();
    GC.CalendarC = Add<CalendarController>(GC);
    GC.DatesC = Add<DatingsController>(GC);
    GC.NotificationC = Add<NotificationsController>(GC, *Add<NotificationsStandIn>(platform));

    // Social features and chat stories.
}

FirstScene::~FirstScene() {
    while (!parts_.empty())
        parts_.pop_back();
}

void FirstScene::Start() {
    Stage& stage = GC.platform.stage;
    stage.setTitle("Fablewick");
    stage.setColor(Theme::ink);
    stage.show();
    GC.Init();
}

} // namespace fablewick
