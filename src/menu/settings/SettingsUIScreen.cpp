/*
 * Runs the settings window on its own copy of the stored settings. Open takes the copy, the
 * switches change it and are redrawn from it, and Save writes it back and closes, while Close
 * alone stores nothing. The tools for the last opened book change its saved data, then share
 * ReopenBook, which saves and returns to the book's window.
 */
#include "menu/settings/SettingsUIScreen.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/sound/SoundC.h"
#include "core/sound/SoundController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "menu/MenuUIController.h"
#include "menu/notifications/NotificationsController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/Platform.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "story/BookController.h"
#include "story/packages/BundlesController.h"
#include "story/packages/PackageSources.h"

namespace fablewick {
namespace {

/// Long enough for the fresh state to reach the cloud before the application quits.
constexpr double ClearProgressSeconds = 10;
constexpr double TesterResultSeconds = 5;

} // namespace

void SettingsUIScreen::Open() {
    SoundC::Play(GameSoundE::M_OpenSettingsClick);
    // Copied anew at each opening, so switches flipped and then closed without Save are forgotten.
    InternalSettings = GC.DataC->Data.Settings;
    RootGO.Part("TestersBlock").SetActive(GC.BuildForTesters());
    ShowSwitches();
    RootGO.Show();
    OwnDebug::LogFormat("Device id: {0}", GC.AnalyticsC->ProductAnalyticsSDK().DeviceId());
    OwnDebug::LogFormat("Notifications allowed: {0}", GC.NotificationC->IsNotificationsAllowed());
}

void SettingsUIScreen::Close() {
    RootGO.Hide();
    SoundC::Play(GameSoundE::M_CloseOrReturnClick);
}

void SettingsUIScreen::Flip(bool& setting) {
    SoundC::Play(GameSoundE::M_DefaultClick);
    setting = !setting;
    ShowSwitches();
}

void SettingsUIScreen::ShowSwitches() {
    RootGO.Part<Toggle>("SoundSwithcer").SetOn(InternalSettings.SoundIsEnable);
    RootGO.Part<Toggle>("MusicSwithcer").SetOn(InternalSettings.MusicIsEnable);
    // The text names what a press will do, so while the mode is on it offers to disable it.
    RootGO.SetText(
        "SwitchDBG/Text",
        Localiz::G(InternalSettings.TesterModeDBGState ? "SettingsDisableDbgMode" : "SettingsEnableDbgMode"));
}

void SettingsUIScreen::Save() {
    StoreSettings();
    Close();
}

void SettingsUIScreen::StoreSettings() {
    GC.DataC->Data.Settings = InternalSettings;
    GC.DataC->Save();
    GC.SoundC->UpdateSoundStatesFromSettings(InternalSettings.SoundIsEnable);
}

void SettingsUIScreen::ConnectGameCenterHandler() {
    SoundC::Play(GameSoundE::M_DefaultClick);
}

void SettingsUIScreen::TesterCleanProgressHandler() {
    const auto ask = [this] {
        GC.MenuUI->OpenAskWindow(Localiz::G("SettingsClearProgressQuestion"), [this](bool yes) {
            if (yes)
                ClearProgress();
        });
    };
    GC.ActionThroughCheckingInternet(ask, true);
}

// The reset comes first, so that the wait gives it time to be stored. Escape stays locked, as the
// message afterwards leads only to quitting.
void SettingsUIScreen::ClearProgress() {
    GC.DataC->ResetProgress();
    GC.MenuUI->LockEscapeHandler();
    GC.MenuUI->VisibleLightLoading(true);
    After(ClearProgressSeconds, [this] {
        GC.MenuUI->VisibleLightLoading(false);
        ReportAndQuit("SettingsClearProgressResult");
    });
}

void SettingsUIScreen::TesterCleanCacheHandler() {
    // Unloaded first, so that no package is still in use when its cached files are deleted.
    GC.BundlesC->UnloadAllPackages();
    ReportAndQuit(PackageSources::ClearCache(*GC.platform.dataFolder) ? "SettingsClearCacheSuccess"
                                                                      : "SettingsClearCacheError");
}

// The quit is marked as required, so dismissing the message by its small button, or replacing it
// with another one, still ends the run.
void SettingsUIScreen::ReportAndQuit(const QString& textKey) {
    GC.MenuUI->OpenInformationWindow(
        Localiz::G(textKey), {}, [this] { GC.platform.device.Quit(); }, CloseAction::Required);
}

// Applies at once, without Save: the whole copy is stored, including sound and music switches
// flipped since opening.
void SettingsUIScreen::TesterSwitchDBGMode() {
    Flip(InternalSettings.TesterModeDBGState);
    StoreSettings();
    GC.UpdateJSONInfo();
}

void SettingsUIScreen::TesterMoveChapter() {
    const QString bookId = GC.MenuUI->PreBookUI->LastOpenedBook;
    if (bookId.isEmpty())
        return;
    // Chapters are typed from 1 and snapshots are kept from 0: typing 3 restores snapshot 2. Text
    // that is no number gives 0 and is refused below.
    const int chapter = RootGO.Part<InputField>("TesterChapterNInput").Text().toInt();
    const auto saved = GC.DataC->GetBookData(bookId);
    if (chapter < 1 || !saved->IsChapterScreenshotExist(chapter - 1))
        return TesterSetResultLabel("Chapter wasn't complete");

    saved->SetChapterSnapshotAsLast(chapter - 1);
    saved->Finished = false;
    // Reported before ReopenBook, which resets ChapterAnalytics and would leave nothing to report.
    if (const auto running = GC.DataC->Data.ChapterAnalytics)
        GC.AnalyticsC->FinishChapterPassing(*running, false);
    ReopenBook(bookId);
}

void SettingsUIScreen::TesterCleanLastBook() {
    const QString bookId = GC.MenuUI->PreBookUI->LastOpenedBook;
    if (bookId.isEmpty())
        return;
    GC.DataC->RemoveBookData(bookId);
    ReopenBook(bookId);
}

void SettingsUIScreen::TesterStartNewGame() {
    GC.MenuUI->OpenAskWindow(Localiz::G("SettingsTesterNewGameQuestion"), [this](bool yes) {
        if (yes)
            GC.BookC->StartNewGameHandler();
    });
}

// Neither caller saves, so the Save here stores their change too; it follows both resets so that
// no running chapter is stored.
void SettingsUIScreen::ReopenBook(const QString& bookId) {
    GC.DataC->Data.IsActiveChapter = false;
    GC.DataC->Data.ChapterAnalytics.reset();
    GC.DataC->Save();
    GC.BookC->ClearLastBook();
    Close();
    GC.MenuUI->PreBookUI->Open(bookId);
}

void SettingsUIScreen::TesterSetResultLabel(const QString& text) {
    RootGO.SetText("TesterResultLabel", text);
    // The old timer would blank the new text early: with messages at 0 and 3 seconds, the second
    // would vanish at 5 instead of 8.
    TesterResultTimer.Stop();
    TesterResultTimer = After(TesterResultSeconds, [this] { RootGO.SetText("TesterResultLabel", {}); });
}

} // namespace fablewick
