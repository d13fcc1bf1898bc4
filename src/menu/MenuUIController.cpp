/*
 * Runs the main menu screen and passes requests from the rest of the game to the windows and
 * helpers that carry them out. Init shows the screen, fits it to the device and starts the slider;
 * the genre lines come separately, through FillGenresList. A subscription change that arrives
 * before those lines exist is kept in a flag and applied once they are built. When the calendar
 * opens over a book, the book is closed, remembered and continued afterwards.
 */
#include "menu/MenuUIController.h"

#include "core/GameController.h"
#include "core/net/ExternalController.h"
#include "core/net/ServerManager.h"
#include "core/sound/SoundC.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/theme/Theme.h"
#include "core/util/Extensions.h"
#include "economy/ads/SponsorScreenUIC.h"
#include "economy/shop/ShopInfo.h"
#include "economy/shop/ShopUIController.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/calendar/CalendarController.h"
#include "menu/main/BackKey.h"
#include "menu/main/GenreLines.h"
#include "menu/main/NearestUpdate.h"
#include "menu/main/TopBar.h"
#include "menu/notices/EditionWindows.h"
#include "menu/notices/MenuNotices.h"
#include "menu/prebook/PreBookUIController.h"
#include "menu/settings/SettingsUIScreen.h"
#include "menu/slider/MainDynamicSlider.h"
#include "platform/Platform.h"
#include "platform/scene/ScrollArea.h"
#include "reader/UIBookInfo.h"
#include "social/Social_Module.h"
#include "story/BookController.h"

namespace fablewick {

// Members are built in the order of the header, not of this list, so MainScreen exists before
// GenreLines takes it and the lock flag before the windows that are given it. TopBar receives this
// while the menu is still under construction.
MenuUIController::MenuUIController(GameController& gc)
    : GameLoadingUI(gc), GC(gc), noInternet_(LockEscapeHandlerState,
                                             [&gc](Action onSuccess, Action onFailure) {
                                                 gc.ExternalC->LightCheckInternetWrapper(
                                                     std::move(onSuccess), std::move(onFailure), false);
                                             }),
      topBar_(std::make_unique<TopBar>(gc, this)), lines_(std::make_unique<GenreLines>(gc, MainScreen)),
      nearestUpdate_(std::make_unique<NearestUpdate>(gc)), notices_(std::make_unique<MenuNotices>(gc)),
      editions_(std::make_unique<EditionWindows>(gc)) {}

// Defined here because the unique_ptr members need the full types of TopBar and the other helpers,
// which the header only declares.
MenuUIController::~MenuUIController() = default;

void MenuUIController::Init() {
    // False, since there is no book to return from: the genre lines are left for FillGenresList.
    OpenMainScreen(false);
    Adapt();
    SliderUI->Attach(MainScreen.Part("Slider"));
    SliderUI->Launch();
    UpdateTopBlockAccountType();
    connect(&GC.platform.stage, &Stage::backReleased, this, &MenuUIController::EscapeHandler);
}

/// The scroll views and the notices follow the screen by their anchors; this does the rest.
void MenuUIController::Adapt() {
    const auto ratio = float(GC.platform.stage.Aspect() * 9 / 16);
    // On a 19.5:9 screen ratio is about 1.22 and 1 / ratio about 0.82, so the mode goes on; a 16:9
    // screen gives 1 and leaves it off. Outside iOS the shape alone does not turn it on.
    iPhoneXMode = 1 / ratio < 0.88 && GC.platform.device.Platform() == PlatformKind::iOS;
    if (iPhoneXMode) {
        topBar_->MakeRoomForNotch(NotchOffset);
        Extensions::SetTop(MainScreen.Part("MainScrollView"), Theme::topBarHeight + NotchOffset);
        GC.Social_ModuleC->SetDeviseTo_iPhoneX(NotchOffset);
    }
    SponsorUI->Adapt();
    PreBookUI->Adapt(ratio);
    VIPUI->Adapt(ratio);
    GC.CalendarC->Adapt();
    After(0, [this] { MainScreen.Part<ScrollArea>("MainScrollView").SetVerticalPosition(1); });
}

void MenuUIController::OpenMainScreen(bool afterClosingBook) {
    topBar_->Show();
    MainScreen.Root().SetActive(true);
    UpdateTopBlockCurrencies();
    // While NearestUpdate waits for the reader the lines stay as they are, because a reload would
    // hand it a new list to track.
    if (afterClosingBook && !nearestUpdate_->IsWaitingForReader())
        ReloadGenresList();
}

void MenuUIController::HideMainScreen() {
    topBar_->Hide();
    MainScreen.Hide();
}

void MenuUIController::FillGenresList(const std::vector<ServerGenreData>& genres) {
    nearestUpdate_->Track(lines_->Build(genres));
    GenresListWasBuilt = true;
    // The flag is cleared and GenresListWasBuilt set before the call, because
    // UpdateSubscriptionState comes back here through ReloadGenresList. A delayed change thus
    // builds the lines twice and then stops, where a flag still set would go round without end.
    if (std::exchange(DelayedUIUpdateSubscription, false))
        UpdateSubscriptionState(GC.Shop->GetVIPSubscriptionState());
}

void MenuUIController::ReloadGenresList() {
    FillGenresList(GC.ServerM->GetGenresList());
}

// Only the fact of a change matters here; the value passed is not read. Several changes before the
// first list leave one flag and so cause one refresh.
void MenuUIController::UpdateSubscriptionState(bool) {
    if (!GenresListWasBuilt) {
        DelayedUIUpdateSubscription = true;
        return;
    }
    UpdateTopBlockAccountType();
    SliderUI->Launch();
    ReloadGenresList();
    if (PreBookUI->isOpened())
        PreBookUI->Reload();
}

void MenuUIController::HOM_Module_CreateHandler() {
    SliderUI->Launch();
    if (UIBookInfo* reader = OpenReader())
        reader->CreateHardOffersUI_IfNeeds();
}

void MenuUIController::HOM_Module_DestroyHandler() {
    SliderUI->Launch();
    if (UIBookInfo* reader = OpenReader())
        reader->DestroyHardOffersUI_IfNeeds();
}

UIBookInfo* MenuUIController::OpenReader() const {
    return GC.BookC->IsOpeningRightNow ? GC.BookC->GetBookUIC() : nullptr;
}

void MenuUIController::PrepareForOpeningCalendar() {
    // Asked before CloseBook, since OpenReader finds a book only while it is open.
    LastCalendarOpeningWasFromStory = OpenReader() != nullptr;
    if (LastCalendarOpeningWasFromStory)
        GC.BookC->CloseBook(false);
    OpenMainScreen(false);
    VisibleTopBlockPluses(false);
}

void MenuUIController::PrepareForClosingCalendar() {
    VisibleTopBlockPluses(true);
    if (std::exchange(LastCalendarOpeningWasFromStory, false))
        PreBookUI->ContinueHandler(true);
}

void MenuUIController::OpenCurrentBook(const QString& bookId) {
    if (!CheckBookIsReady(bookId))
        return;
    SoundC::Play(GameSoundE::M_OpenPreBookWindowClick);
    PreBookUI->Open(bookId);
}

// An unknown id is refused silently; a known book that needs a newer client is refused with a
// window.
bool MenuUIController::CheckBookIsReady(const QString& bookId) {
    const auto book = GC.ServerM->getBookInfoByID(bookId);
    if (book && !book->IsReadyForThisClientVersion)
        ShowOutdatedClientVersion();
    return book && book->IsReadyForThisClientVersion;
}

void MenuUIController::ShowOutdatedClientVersion() {
    OpenInformationWindow(Localiz::G("NeedLastGameVersion"));
}

void MenuUIController::OpenShopScreen(bool diamonds) {
    GC.ExternalC->LightCheckInternetWrapper(
        [this, diamonds] {
            // Set only once the check has passed, so a failed attempt leaves the saved flag alone.
            GC.DataC->Data.Stats.LastShopOpeningWasFromMenu = true;
            ShopUI->Open(diamonds);
        },
        [this] { OpenInformationWindow(Localiz::G("NeedInternetForThisActionText")); }, true);
}

// Unlike OpenShopScreen this opens at once, with no internet check of its own.
void MenuUIController::OpenShopScreenFromStory(bool diamonds) {
    GC.DataC->Data.Stats.LastShopOpeningWasFromMenu = false;
    ShopUI->Open(diamonds);
}

void MenuUIController::CloseShopScreen() {
    ShopUI->Close();
}

void MenuUIController::OpenSettingsScreen() {
    SoundC::Play(GameSoundE::M_DefaultClick);
    SettingsUI->Open();
}

// With the social module off, a subscriber's press does nothing and only a player without VIP gets
// the window. The internet check is left to VIPUI.
void MenuUIController::OpenVIPPanelFromProfileButton() {
    if (GC.Social_ModuleC->Enabled()) {
        SoundC::Play(GameSoundE::M_DefaultClick);
        GC.Social_ModuleC->OnProfileOpen();
    } else if (!GC.Shop->GetVIPSubscriptionState()) {
        VIPUI->Open(EVIPWindowReferer::MainScreen);
    }
}

void MenuUIController::OpenVKPageFromFooter() {
    GC.platform.device.OpenUrl(GC.platform.settings.Text("links.vk"));
}

void MenuUIController::OpenFBPageFromFooter() {
    GC.platform.device.OpenUrl(GC.platform.settings.Text("links.facebook"));
}

void MenuUIController::UpdateTopBlockCurrencies() {
    topBar_->UpdateCurrencies();
}

void MenuUIController::UpdateTopBlockAccountType() {
    topBar_->UpdateAccountType();
}

void MenuUIController::VisibleTopBlockPluses(bool visible) {
    topBar_->ShowPluses(visible);
}

void MenuUIController::SeparateVersion_SetTopBlockVisibility(bool visible, bool recover) {
    topBar_->SetOverlay(visible, recover);
}

Node& MenuUIController::CurrencyIcon(int currency) const {
    return topBar_->CurrencyIcon(currency);
}

Node& MenuUIController::KeysTimerBlock() const {
    return topBar_->KeysTimerBlock();
}

void MenuUIController::CA_StartHandler(int currency, int step, int amount) {
    topBar_->StartCountUp(currency, step, amount);
}

void MenuUIController::CA_StepHandler() {
    topBar_->StepCountUp();
}

void MenuUIController::CA_StopHandler() {
    topBar_->StopCountUp();
}

void MenuUIController::EscapeHandler() {
    HandleBackKey(GC);
}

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
    // The error is escaped because it goes into rich text, where a '<' of its own could be taken
    // for a tag.
    const QString detail = "\n<color=red><size=18>" + RichText::Escape(error) + "</size></color>";
    OpenInformationWindow(Localiz::G("DownloadBundleErrorMsg") + detail, {}, std::move(onClose),
                          CloseAction::Required);
}

void MenuUIController::VisibleLightLoading(bool visible, const Node* over) {
    Node& plate = LightLoadingScreenGO.Part("Plate");
    // Back to the default place first, or a plate moved by an earlier call would stay there when
    // no control is given.
    plate.SetAnchoredPosition({});
    if (over) {
        // The control's position is that of its pivot, so the way from there to the middle is
        // added. With pivot (0, 1) on a 200 by 80 control toCentre is (0.5, -0.5), which moves the
        // plate by (100, -40).
        const QPointF toCentre = QPointF(0.5, 0.5) - over->Pivot();
        plate.SetWorldPosition(over->WorldPosition() +
                               QPointF(toCentre.x() * over->Width(), toCentre.y() * over->Height()));
    }
    visible ? LightLoadingScreenGO.Show() : LightLoadingScreenGO.Hide();
}

void MenuUIController::ShowLoadingScreen(const QString& bookId) {
    BookLoadingScreen::Look look{.tallPhone = iPhoneXMode};
    // An id that the server list lacks still brings up the screen, only without a cover chosen
    // here.
    if (const auto book = GC.ServerM->getBookInfoByID(bookId)) {
        look.dating = book->IsItDating;
        look.cover =
            look.dating ? book->PreviewInfo.Date_GetLoadingCover() : book->PreviewInfo.GetPreviewCover();
    }
    bookLoading_.Show(look);
}

void MenuUIController::HideLoadingScreen() {
    bookLoading_.Hide();
    // The calendar puts off its opening while this screen is up, and this call makes good on it.
    // It comes after Hide and does nothing when no opening is waiting.
    GC.CalendarC->OpenCalendarIfItsWaitingForStoryLoaded();
}

// The menu holds no state for the notices; each call is forwarded unchanged.
void MenuUIController::ShowSocialNetworksWindow() {
    notices_->ShowSocialNetworksWindow();
}

void MenuUIController::HideSocialNetworksWindow() {
    notices_->HideSocialNetworksWindow();
}

void MenuUIController::OpenVIPChangesWindowGO() {
    notices_->OpenVIPChangesWindowGO();
}

void MenuUIController::OpenRateAndroidWindow() {
    notices_->OpenRateAndroidWindow();
}

void MenuUIController::OpeniOSAskNotificationsWindow(const QString& text) {
    notices_->OpeniOSAskNotificationsWindow(text);
}

void MenuUIController::OpenAskGenderWindow(bool withNotice) {
    notices_->OpenAskGenderWindow(withNotice);
}

void MenuUIController::CloseAskGenderWindow() {
    notices_->CloseAskGenderWindow();
}

// The edition windows are forwarded in the same way, with the launch count passed on untouched.
void MenuUIController::OpenIOSMoveToAnotheBuildWindow(int launches) {
    editions_->OpenIOSMoveToAnotheBuildWindow(launches);
}

void MenuUIController::OpenIOSMoveFromOldBuildWindow() {
    editions_->OpenIOSMoveFromOldBuildWindow();
}

void MenuUIController::Separate_OpenEndBookWindow() {
    editions_->Separate_OpenEndBookWindow();
}

void MenuUIController::SeparateVersion_OpenFreeVersionPage() {
    editions_->SeparateVersion_OpenFreeVersionPage();
}

} // namespace fablewick
