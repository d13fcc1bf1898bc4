/*
 * Builds the application's controllers and the services they use, wires them together and starts
 * them. Add puts each new part into parts_, which owns it, while GC holds plain pointers through
 * which the controllers find each other. The constructor only creates and connects; Start, called
 * after it, shows the window and sets the controllers going. The order of creation counts twice: a
 * part handed to another must exist first, and the destructor takes the parts down in reverse. On
 * a reload main destroys the scene and builds a new one on a new platform.
 */
#include "app/FirstScene.h"

#include "app/standins/AdNetworkStandIn.h"
#include "app/standins/AnalyticsFiles.h"
#include "app/standins/CloudFolder.h"
#include "app/standins/NotificationsStandIn.h"
#include "app/standins/PickerStandIn.h"
#include "app/standins/SocialStandIn.h"
#include "app/standins/StoreStandIn.h"
#include "chatstories/ModuleC.h"
#include "core/analytics/AB_Controller.h"
#include "core/analytics/AnalyticsC.h"
#include "core/analytics/EngagementController.h"
#include "core/net/ExternalController.h"
#include "core/net/ServerManager.h"
#include "core/net/TimersController.h"
#include "core/sound/SoundController.h"
#include "core/state/GPGController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/LocalizController.h"
#include "core/theme/Theme.h"
#include "core/theme/ThemeController.h"
#include "core/util/IMG2Sprite.h"
#include "core/util/ImageDownloader.h"
#include "economy/ads/AdController.h"
#include "economy/ads/SponsorScreenUIC.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/hardoffers/Test_GameManager.h"
#include "economy/keys/KeysController.h"
#include "economy/offers/BookOffersController.h"
#include "economy/shop/ShopInfo.h"
#include "economy/shop/ShopUIController.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/MenuUIController.h"
#include "menu/calendar/CalendarController.h"
#include "menu/dates/DatingsController.h"
#include "menu/daypass/FDP_UI_Controller.h"
#include "menu/notifications/NotificationsController.h"
#include "menu/prebook/PreBookUIController.h"
#include "menu/settings/SettingsUIScreen.h"
#include "menu/slider/MainDynamicSlider.h"
#include "platform/Platform.h"
#include "platform/net/SntpClient.h"
#include "social/Social_Module.h"
#include "story/BookController.h"
#include "story/packages/BundlesController.h"
#include "story/packages/BundlesManager.h"

namespace fablewick {

namespace {

/// Where the pictures that other players choose may come from besides the public internet.
QList<QUrl> OurServers(const Settings& settings) {
    // The chat content has no address setting of its own, so it is put together from three: with
    // the defaults, plain http to chat.host on port 3013. That is chat.contentPort; chat.port
    // belongs to the chat server itself.
    QUrl chatContent;
    chatContent.setScheme(settings.Flag("chat.secure") ? "https" : "http");
    chatContent.setHost(settings.Text("chat.host"));
    chatContent.setPort(settings.Integer("chat.contentPort"));
    return {settings.Text("content.url"), settings.Text("social.url"), chatContent};
}

} // namespace

// Constructors only keep what they are given. Controllers reach each other from their Init onwards.
FirstScene::FirstScene(Platform& platform) : GC(platform) {
    Add<ThemeController>(INativeTheme::For(platform.device.Platform()));
    Add<ImageDownloader>(platform.http, OurServers(platform.settings));
    GC.LocalizC = Add<LocalizController>(GC);
    GC.SoundC = Add<SoundController>(platform.audio);
    // One cloud serves both GPGController and SaveLoadSystem, so it is created before either and
    // outlives both.
    auto* cloud = Add<CloudFolder>(platform);
    GC.GPGC = Add<GPGController>(*cloud, platform.clock);

    // Saved state and content.
    GC.DataC = Add<SaveLoadSystem>(GC, *cloud);
    // The inner Add is an argument and so runs to its end before the outer one begins. The
    // SntpClient therefore stands earlier in parts_ and is destroyed after the TimersController
    // that refers to it. The other nested Add calls below rely on the same order.
    GC.TimersC = Add<TimersController>(
        platform.clock, *Add<SntpClient>(platform.settings.Number("time.timeout")),
        platform.settings.List("time.servers"), platform.http, platform.settings.Text("time.url"));
    GC.ExternalC = Add<ExternalController>(GC);
    GC.ServerM = Add<ServerManager>(GC);
    GC.BundlesM = Add<BundlesManager>(GC);
    GC.ABC = Add<AB_Controller>(GC);

    // Analytics and engagement.
    GC.AnalyticsC = Add<AnalyticsC>(GC, Add<AnalyticsFiles>(platform)->Services());
    GC.EngagementC = Add<EngagementController>(GC);

    // Stories.
    GC.BundlesC = Add<BundlesController>(GC);
    GC.BookC = Add<BookController>(GC);

    // The economy.
    GC.Shop = Add<ShopInfo>(GC, *Add<StoreStandIn>(platform));
    GC.AdControl = Add<AdController>(GC, *Add<AdNetworkStandIn>(platform));
    GC.KeysC = Add<KeysController>(GC);
    GC.BOffersC = Add<BookOffersController>(GC);
    GC.HO_ModuleC = Add<HardOffers_Module>(GC);

    // The menu.
    GC.MenuUI = Add<MenuUIController>(GC);
    // These screens hang on MenuUI instead of on GC, so MenuUI has to be assigned before the first
    // of them.
    GC.MenuUI->PreBookUI = Add<PreBookUIController>(GC);
    GC.MenuUI->SliderUI = Add<MainDynamicSlider>(GC);
    GC.MenuUI->SettingsUI = Add<SettingsUIScreen>(GC);
    GC.MenuUI->FDP_UI = Add<FDP_UI_Controller>();
    GC.MenuUI->ShopUI = Add<ShopUIController>(GC);
    GC.MenuUI->VIPUI = Add<VIPSubscriptionUIC>(GC);
    GC.MenuUI->SponsorUI = Add<SponsorScreenUIC>(GC);
    GC.CalendarC = Add<CalendarController>(GC);
    GC.DatesC = Add<DatingsController>(GC);
    GC.NotificationC = Add<NotificationsController>(GC, *Add<NotificationsStandIn>(platform));

    // Social features and chat stories.
    const SocialServices social = Add<SocialStandIn>(platform)->Services();
    GC.Social_ModuleC = Add<Social_Module>(GC, social);
    // The same picker goes to IMG2Sprite and to the chat stories, and the share sheet from the
    // social services goes to the chat stories as well, so both sources have to be created before
    // the chat module.
    auto* picker = Add<PickerStandIn>(platform.settings.Text("gallery.folder"));
    Add<IMG2Sprite>(*picker);
    GC.ChatStories_ModuleC = Add<chat::ModuleC>(GC, *picker, social.shareSheet);
}

FirstScene::~FirstScene() {
    // Removes the newest part first, because a vector does not promise the order in which it
    // destroys its elements. A part may thus still use those created before it while it is being
    // destroyed, but not those created after it, whose pointers in GC are not cleared. GC itself
    // is declared before parts_ and so outlives them all.
    while (!parts_.empty())
        parts_.pop_back();
}

void FirstScene::Start() {
    Stage& stage = GC.platform.stage;
    stage.setTitle("Fablewick");
    stage.setColor(Theme::ink);
    stage.show();
    const Settings& settings = GC.platform.settings;
    // With a test folder set, GC.Init is not called: the controllers exist, but the normal
    // start-up does not run. The test scene is created with Add like the other parts, so it lives
    // as long as this scene and, being the newest, is destroyed first. hardOffers.firstLaunch is
    // read only on this path.
    if (const QString folder = settings.Text("hardOffers.testScene"); !folder.isEmpty())
        Add<Test_GameManager>(GC, folder, settings.Flag("hardOffers.firstLaunch"))->Open();
    else
        GC.Init();
}

} // namespace fablewick
