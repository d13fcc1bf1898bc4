/*
 * Brings the game from the launch screen to a book or to the choice of one. Up to the loaded
 * player the steps wait for windows, the network or a module, so each one returns before its
 * successor runs and hands over through a callback. LoadPlayer is the turning point: it fills the
 * catalogue pointer and the saved data, and the steps after it read both without checking. The
 * callbacks hold a bare pointer to this object, which must therefore outlive the chain.
 */
#include "core/startup/StartUp.h"

#include "chatstories/ModuleC.h"
#include "core/GameController.h"
#include "core/analytics/AB_Controller.h"
#include "core/analytics/AnalyticsC.h"
#include "core/analytics/EngagementController.h"
#include "core/log/OwnDebug.h"
#include "core/net/ExternalController.h"
#include "core/net/ServerManager.h"
#include "core/net/TimersController.h"
#include "core/sound/SoundController.h"
#include "core/state/GPGController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/LocalizController.h"
#include "economy/ads/AdController.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/keys/KeysController.h"
#include "economy/offers/BookOffersController.h"
#include "economy/shop/ShopInfo.h"
#include "menu/MenuUIController.h"
#include "menu/calendar/CalendarController.h"
#include "menu/dates/DatingsController.h"
#include "menu/daypass/FDP_UI_Controller.h"
#include "menu/notifications/NotificationsController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/Platform.h"
#include "social/Social_Module.h"
#include "story/BookController.h"

namespace fablewick {

namespace {

constexpr auto PolicyAccepted = "ShowPolicyNew";
constexpr auto NoHardOffers = "None";
constexpr float SecondsBeforeHardOffer = 3;

} // namespace

void StartUp::StartMainCycle() {
    GC.MenuUI->PreBookUI->Init();
    GC.platform.loop.SetFrameRate(60);
    // A player whose file was damaged hears of it before being asked anything again.
    GC.DataC->TellOfDamagedFile([this] {
        // The stored answer is handed over with the continuation, so the module decides whether to
        // show anything, and the chain goes on only when it calls back.
        GC.Social_ModuleC->ShowPolicy(GC.platform.preferences->GetInt(PolicyAccepted) == 1,
                                      [this] { CheckInternet(); });
    });
}

void StartUp::CheckInternet() {
    GC.Shop->Init();
    GC.SoundC->Init();
    SetProgress(0.2f);
    GC.ActionThroughCheckingInternet([this] { FetchCatalogue(); }, false);
}

void StartUp::FetchCatalogue() {
    SetProgress(0.3f);
    GC.TimersC->GetLocalServerUTCOffset();
    if (!GC.IsItSeparateVersion())
        GC.AnalyticsC->ProductAnalyticsSDK().Initialize();
    ReadCatalogue();
}

// The retry starts here and not in FetchCatalogue, so that the time offset and the analytics
// set-up are not repeated for each attempt.
void StartUp::ReadCatalogue() {
    // A catalogue that fails for want of the internet waits for it, as the check before it does; with the
    // internet at hand the failure ends the run.
    const auto giveUp = [this](const QString& error) {
        GC.ExternalC->LightCheckInternetWrapper(
            [this, error] {
                GC.MenuUI->OpenDowloadBundleError(error, [this] { GC.platform.device.Quit(); });
            },
            [this] {
                GC.MenuUI->ShowInternetErrorWindow([this](bool connected) {
                    if (connected)
                        ReadCatalogue();
                });
            },
            false);
    };
    GC.ServerM->GetIndexBooksData(
        &GC.MenuUI->GameLoadingUI, [this](const auto&) { LoadPlayer(); }, giveUp);
}

void StartUp::LoadPlayer() {
    catalogue_ = GC.ServerM->JSONData;
    // Must come before DataC->Init: a first launch asks this controller there for the test groups
    // and the number of keys to start with.
    GC.ABC->Init(catalogue_->ABTests);
    GC.DataC->Init();
    // Written only after DataC->Init, since a first load there deletes nearly all preferences and
    // would take this mark with them.
    GC.platform.preferences->SetInt(PolicyAccepted, 1);
    if (const Status saved = GC.platform.preferences->Save(); !saved)
        OwnDebug::LogError("The preferences were not saved: " + saved.Message());

    // The module works on the saved data itself, so that must be loaded by now. Everything after
    // this waits for its callback.
    GC.Social_ModuleC->Init(GC.DataC->Data.Social_Data, catalogue_->socialData, [this] {
        StartModules();
        BuildMenu();
        // Set before a book or the choice opens, so whatever these start already finds IsOver
        // true.
        over_ = true;
        GC.DataC->Data.Stats.PlayerHasChosenFirstStory ? ResumeReading() : OfferFirstStory();
        ShowVIPNoticeIfDue();
        GC.After(0, [] { OwnDebug::Log("Start-up is over"); });
    });
}

void StartUp::StartModules() {
    SaveLoadData& saved = GC.DataC->Data;
    GC.AdControl->Init();
    GC.EngagementC->Init(saved.Stats.LastSessions);
    InitHOM_Module(catalogue_->HardOffers);
    GC.ChatStories_ModuleC->Init(saved.CM_Data);
    // The saved groups must be in place before the tests below are asked about, the calendar's
    // among them.
    GC.ABC->LoadUserData(saved.ABTestsData);
    GC.ServerM->Check_AB_Verdane_ChDrawnTest();
    // Both must agree: the player's group and the catalogue's own switch.
    if (IsInCalendarGroup() && catalogue_->CalendarData.Enabled)
        GC.CalendarC->Init(saved.CalendarData, catalogue_->CalendarData);
    GC.SoundC->UpdateSoundStatesFromSettings(saved.Settings.SoundIsEnable);
    GC.NotificationC->Init();
    SetProgress(0.85f);

    GC.AnalyticsC->Init();
    // The cloud's copy arrives through this callback at some later time, possibly after the menu
    // is built, so no step below may count on it.
    if (!GC.IsItSeparateVersion())
        GC.GPGC->Initialize(std::bind_front(&SaveLoadSystem::CloudSaveLoaded, GC.DataC));
    GC.KeysC->Init();
    GC.KeysC->CheckKeysCount(GC.DataC->Keys, 0, true);
    GC.BOffersC->Init();
}

void StartUp::BuildMenu() {
    GC.MenuUI->Init();
    GC.BookC->Init();
    SetProgress(0.9f);
    GC.DatesC->Init(catalogue_->DatesConfig);
    GC.MenuUI->FillGenresList(GC.ServerM->GetGenresList());
    SetProgress(0.95f);
    GC.MenuUI->FDP_UI->Init(*GC.EngagementC);
    GC.EngagementC->CheckFDPData(catalogue_->FDP_Books);
    GC.Shop->SetReadyStateToRecoveringPurchases();
}

void StartUp::ResumeReading() {
    GC.MenuUI->GameLoadingUI.Close();
    // Without the calendar the last book opens directly and a hard offer may follow. With it, the
    // book is left to the calendar's callback, so that the reward window comes first.
    if (!IsInCalendarGroup() || GC.IsItSeparateVersion()) {
        GC.LoadLastBook();
        GC.OpenHO_OfferIfItExist(SecondsBeforeHardOffer);
    } else if (catalogue_->CalendarData.Enabled) {
        GC.CalendarC->OpenCalendarIfRewardIsAvailable([this] { GC.LoadLastBook(); });
    }
    GC.NotificationC->UpdateAllNotifications();
    // Testers count as having agreed, which keeps AskAboutPushTrigger from questioning them.
    if (GC.BuildForTesters())
        GC.DataC->Data.Stats.PlayerConfirmedPush = true;
    if (!GC.IsItSeparateVersion())
        GC.AnalyticsC->ProductAnalyticsSDK().StartPush();
}

void StartUp::OfferFirstStory() {
    GC.MenuUI->GameLoadingUI.OpenChooseFirstStoryWindow();
    // The handler closes the window, so it is opened first even when the answer is given at once.
    // Answer 1 takes the path for any answer but 0, and a link or the language can still change
    // the book.
    if (catalogue_->ChooseFirstStoryMode == "only verdane")
        GC.ChooseFirstStoryHandler(1);
}

void StartUp::ShowVIPNoticeIfDue() {
    bool& wasRead = GC.DataC->Data.Stats.UserHasReadVIPChanges;
    // A subscriber gets the window and keeps the flag unset here. Anyone else is marked as having
    // read the notice, so a player who subscribes later is not told of changes that came before.
    if (!wasRead && GC.Shop->GetVIPSubscriptionState())
        return GC.MenuUI->OpenVIPChangesWindowGO();
    wasRead = true;
}

void StartUp::InitHOM_Module(const HardOffers_ABData& offers) {
    if (!offers.Enabled || GC.IsItSeparateVersion())
        return;
    GC.AnalyticsC->SetUserSegmentation("PlayerLanguage", LocalizController::CurrentLanguage());

    SaveLoadData& saved = GC.DataC->Data;
    QString& id = saved.HOM_Data.CondifID;
    // The choice is made once and kept in the saved data through this reference, so later starts
    // stay with the same variant. An empty result is not a choice, and the next start tries again.
    if (id.isEmpty()) {
        id = ChooseHardOffersVariant(offers);
        // The property's second C is the Cyrillic letter: that is the name under which it is known.
        if (!id.isEmpty() && saved.Stats.UserNewForHardOffers_CC && !GC.IsItProVersion())
            GC.AnalyticsC->SetUserSegmentation("HOM_C\u0421" + catalogue_->HOM_AB_Postfix + "_ConfigID", id);
    }
    // A stored "None" is a lasting answer, unlike an empty id, and needs no search or warning.
    if (id == NoHardOffers)
        return;
    const auto variant = std::ranges::find(offers.AB_Variants, id, &AB_Configuration::ID);
    // A variant chosen earlier can be absent from the present catalogue. Its id stays saved, so
    // the offers return if the catalogue brings it back.
    if (variant == offers.AB_Variants.end())
        return OwnDebug::LogWarning("Hard offers stay off: the catalogue has no configuration " + id);

    GC.HO_ModuleC->Init(saved.HOM_Data, *variant, offers.Offers);
    GC.HO_ModuleC->RegisterOfferCreateHandler([this] { GC.MenuUI->HOM_Module_CreateHandler(); });
    GC.HO_ModuleC->RegisterOfferDestroyHandler([this] { GC.MenuUI->HOM_Module_DestroyHandler(); });
}

QString StartUp::ChooseHardOffersVariant(const HardOffers_ABData& offers) const {
    const auto& variants = offers.AB_Variants;
    // Any mode other than "Random" is itself the id of the variant to use, and counts only if the
    // list contains it.
    if (offers.AB_Mode != "Random")
        return std::ranges::count(variants, offers.AB_Mode, &AB_Configuration::ID) > 0 ? offers.AB_Mode
                                                                                       : QString();
    if (variants.empty())
        return {};
    // A draw of 0 gives "None" and any other draw gives the first variant. Further variants in the
    // list are reached only by naming them in the mode. The check for an empty list above is what
    // allows front() below.
    if (GC.platform.random.Range(0, 2) == 0) {
        OwnDebug::Log("HOM chose none config");
        return NoHardOffers;
    }
    OwnDebug::Log("HOM chose conf id = " + variants.front().ID);
    return variants.front().ID;
}

bool StartUp::IsInCalendarGroup() const {
    return GC.ABC->GetAB_GiftCalendarTest() == AB_GiftCalendarTest::Enabled;
}

void StartUp::SetProgress(float level) const {
    GC.MenuUI->GameLoadingUI.SetLoadingLevel(level);
}

} // namespace fablewick
