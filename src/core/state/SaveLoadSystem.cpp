/*
 * Holds the player's state in memory, reads it at start-up and writes it back as one document,
 * first to the preferences and then to the platform's cloud. Init must run first: before it, Save
 * and Update do nothing. The live balances are Diamonds and Keys; the copy inside Data is brought
 * up to date only when a document is built. Changes that belong together go through SaveTogether,
 * which ends in a single write. A failed write is told to the player once and tried again on a
 * timer.
 */
#include "core/state/SaveLoadSystem.h"

#include "core/GameController.h"
#include "core/analytics/AB_Controller.h"
#include "core/analytics/EngagementController.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "core/state/GPGController.h"
#include "core/state/model/SaveDocument.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/keys/KeysController.h"
#include "economy/offers/BookOffersController.h"
#include "menu/MenuUIController.h"
#include "menu/windows/MessageWindows.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "platform/services/Cloud.h"
#include "story/BookController.h"

namespace fablewick {

namespace {

constexpr double SecondsBetweenUploads = 60;

/// Whoever asks, a balance stays within its bounds. A change that they cut is logged: its amount should have
/// been refused where it was read.
int WithinBounds(const char* balance, std::int64_t wanted) {
    // The sum arrives in 64 bits and is first cut to the range of int, then to the bounds of a
    // balance. Casting it directly could turn a huge sum into a negative one.
    const int bounded = Balances::Bounded(Saturate<int>(wanted));
    if (bounded != wanted)
        OwnDebug::LogWarningFormat("{0} would be {1}, and are kept at {2}", balance, wanted, bounded);
    return bounded;
}

// Looks for a free key, so an earlier document is not overwritten: first the plain name, then the
// name with 2, with 3 and so on.
void PutAside(Preferences& preferences, const QByteArray& document) {
    QString key = SaveLoadSystem::UnreadablePrefsName;
    for (int n = 2; preferences.HasKey(key); ++n)
        key = SaveLoadSystem::UnreadablePrefsName + QString::number(n);
    preferences.SetString(key, document);
}

// The predicate refers to the caller's string and does not copy it, so use it within the call and
// do not store it.
auto IsBook(const QString& bookId) {
    return [&bookId](const std::shared_ptr<BookLoadData>& book) { return book->ID == bookId; };
}

} // namespace

void SaveLoadSystem::Init() {
    Load();
    GPGLastSaveTimer = 0;
}

void SaveLoadSystem::Load() {
    Preferences& preferences = *GC.platform.preferences;
    const QByteArray document = preferences.GetString(PrefsName);
    bool loaded = false;
    if (!document.isEmpty()) {
        OwnDebug::Log("load data");
        if (auto state = ReadDocument(document)) {
            OwnDebug::Log("load data complete");
            Data = std::move(*state);
            loaded = true;
        } else {
            OwnDebug::LogError("The saved state is put aside: " + state.Message());
            // Must happen before FirstLoad, which deletes the main key. The copy survives that
            // because its key begins with the name that FirstLoad spares.
            PutAside(preferences, document);
        }
    }
    if (!loaded)
        FirstLoad(false);
    Keys = Data.Currencies.Keys;
    Diamonds = Data.Currencies.Diamonds;
    // Set last, so nothing can save a state that is only half loaded.
    Initialized = true;
}

Result<SaveLoadData> SaveLoadSystem::ReadDocument(const QByteArray& document) const {
    return ReadSaveDocument(
        document, {.foreignLanguage = LocalizController::IsForeignModeActive(),
                   .startBalances = StartBalances(),
                   .groupsOfAnOldPlayer = [this] { return GC.ABC->GenerateABUserDataOnFirstLaunch(true); }});
}

// The deleted preferences leave the disk only with the next save, which brings the new state.
void SaveLoadSystem::FirstLoad(bool forced) {
    Preferences& preferences = *GC.platform.preferences;
    for (const QString& key : preferences.Keys()) {
        // The consent and the documents put aside outlive a reset; every other preference goes.
        if (key != "GDPRAccepted" && !key.startsWith(UnreadablePrefsName))
            preferences.DeleteKey(key);
    }
    // After a reinstall the cloud copy is all that the player has.
    if (forced && !GC.IsItSeparateVersion())
        GC.GPGC->ClearCloud();

    Data = FirstLaunchState(LocalizController::IsForeignModeActive());
    // Only a real first launch marks the player as new. A forced reset sets both flags to false.
    Data.Stats.UserNewForHardOffers = Data.Stats.UserNewForHardOffers_CC = !forced;
    Data.ABTestsData = GC.ABC->GenerateABUserDataOnFirstLaunch(forced);
    // The groups must be loaded before StartBalances, which asks for the number of keys that the
    // player's group begins with.
    GC.ABC->LoadUserData(Data.ABTestsData);
    Data.Currencies = StartBalances();
}

CurrenciesData SaveLoadSystem::StartBalances() const {
    if (GC.IsItSeparateVersion())
        return {.Diamonds = 80, .Keys = 12};
    if (GC.IsItProVersion())
        return {.Diamonds = 50, .Keys = 12};
    return {.Diamonds = 30, .Keys = GC.ABC->GetABKeysCountAtTheBeginning()};
}

QByteArray SaveLoadSystem::CurrentDocument() {
    Data.Currencies = {.Diamonds = Diamonds, .Keys = Keys};
    // Without updated sessions the list from the last load stays as it is.
    if (const auto* sessions = GC.EngagementC->GetUpdatedSessionsData())
        Data.Stats.LastSessions = *sessions;
    return documents_.Write(Data);
}

// True means that the state is on the disk. False covers a save before Init, one put off by
// SaveTogether and a failed write, and only the last of these is reported and tried again.
bool SaveLoadSystem::Save() {
    if (!Initialized || savesPutOff_ > 0)
        return false;
    const QByteArray document = CurrentDocument();
    const bool iOS = GC.GetPlatform() == PlatformKind::iOS;
    OwnDebug::Log("save!");

    Preferences& preferences = *GC.platform.preferences;
    preferences.SetInt("DBGState", Data.Settings.TesterModeDBGState);
    preferences.SetString(PrefsName, document);
    if (iOS) {
        preferences.SetString("iCloudBackup", document);
        preferences.SetInt("iCloudBackupChaptersCount", Data.Stats.TotalChaptersCount);
    }
    // The cloud comes after this result: when the disk refuses the state, nothing is uploaded
    // either.
    const Status written = preferences.Save();
    // In the next frame, as a failure is told.
    if (auto recovery = preferences.TakeRecovery())
        After(0, [this, recovery = *recovery] { TellOf(recovery, {}); });
    if (!written) {
        ReportFailedSave(written.Failure());
        return false;
    }
    // A success ends the series of failures, so the next failure is told to the player again.
    failureReported_ = false;

    if (!GC.IsItSeparateVersion())
        iOS ? iCloud_.SetString(PrefsName, document) : UploadWhenDue(document);
    emit saved();
    return true;
}

// A counter and not a flag, so that calls can nest. With ChangeCurrencies inside another
// SaveTogether the count goes from 2 to 1 and the inner Save is refused; the outer call brings it
// to 0 and writes everything once. The inner result is then false although nothing failed.
bool SaveLoadSystem::SaveTogether(const Action& changes) {
    ++savesPutOff_;
    changes();
    --savesPutOff_;
    return Save();
}

void SaveLoadSystem::UploadWhenDue(const QByteArray& document) {
    // The timer starts at zero and grows in Update, so the first upload waits for more than sixty
    // seconds of running, and later ones keep the same distance. Saves in between stay on the
    // disk, and the next due one carries their changes.
    if (GPGLastSaveTimer <= SecondsBetweenUploads)
        return;
    OwnDebug::Log(Format("!!!gpg save to cloud {0}", std::exchange(GPGLastSaveTimer, 0)));
    GC.GPGC->SaveToCloud(document, TimeSpan::FromSeconds(RoundToInt(Data.Stats.PlayedTime)));
}

void SaveLoadSystem::ReportFailedSave(const Error& error) {
    OwnDebug::LogError("The state was not saved: " + error.message);
    // As the player is told: what waits is saved without another change, once the disk has room or
    // the program that holds the file lets it go.
    if (!retry_.IsRunning())
        retry_ = After(SecondsBetweenTries, [this] {
            // Cleared before saving, so that if this attempt fails too, ReportFailedSave can set
            // the next timer.
            retry_ = {};
            Save();
        });
    // Once, not at every line; and in the next frame, so that a window of the caller's does not replace it.
    if (!std::exchange(failureReported_, true))
        After(0, [this] { GC.MenuUI->OpenInformationWindow(Localiz::G("SaveFailedText")); });
}

// The continuation runs either way: at once when nothing was damaged, otherwise it is handed to
// the window. Start-up depends on this to go on.
void SaveLoadSystem::TellOfDamagedFile(Action then) {
    if (auto recovery = GC.platform.preferences->TakeRecovery())
        return TellOf(*recovery, std::move(then));
    Run(then);
}

void SaveLoadSystem::TellOf(const Preferences::Recovery& recovery, Action then) {
    OwnDebug::LogWarning(
        Format("The saved state's file was damaged: it is kept as {0}, and the new one holds {1} keys",
               recovery.keptAs, recovery.keys));
    // The kept file's name is for whoever helps the player, and so lives in the log above, not in the window.
    GC.MenuUI->OpenInformationWindow(Localiz::G("DamagedFileText"), {}, std::move(then),
                                     CloseAction::Required);
}

void SaveLoadSystem::Update(float deltaTime) {
    if (!Initialized)
        return;
    GPGLastSaveTimer += deltaTime;
    // A float cannot hold small steps on a large total. Near 1,000,000 seconds its values lie
    // 0.0625 apart, so adding a frame of 0.016 would change nothing. What the rounding cuts off is
    // kept in uncountedTime_ and added in the next frame, so with the second such frame the total
    // moves up by 0.0625.
    const double played = Data.Stats.PlayedTime + uncountedTime_ + deltaTime;
    Data.Stats.PlayedTime = float(played);
    uncountedTime_ = played - Data.Stats.PlayedTime;
}

// Sets both balances outright and does not call Save itself, unlike ChangeCurrencies, which adds
// to them and saves.
void SaveLoadSystem::SetCurrencies(int diamonds, int keys) {
    Diamonds = WithinBounds("Diamonds", diamonds);
    Keys = WithinBounds("Keys", keys);
    GC.KeysC->CheckKeysCount(Keys, 0, false);
}

void SaveLoadSystem::ChangeCurrencies(int diamonds, int keys, bool keysCheck) {
    // The calls below update other modules while saves are put off, so a save that one of them
    // asks for joins the single write at the end.
    SaveTogether([&] {
        // A negative amount is a spending, and either balance is enough to register it.
        if (diamonds < 0 || keys < 0)
            GC.HO_ModuleC->FirstSpending_Register();
        Diamonds = WithinBounds("Diamonds", std::int64_t{Diamonds} + diamonds);
        Keys = WithinBounds("Keys", std::int64_t{Keys} + keys);
        GC.MenuUI->UpdateTopBlockCurrencies();
        GC.BookC->SyncCurrenciesValues();
        if (keysCheck)
            GC.KeysC->CheckKeysCount(Keys, 0, true);
    });
}

std::shared_ptr<BookLoadData> SaveLoadSystem::GetBookData(const QString& bookId) const {
    const auto stored = std::ranges::find_if(Data.Books, IsBook(bookId));
    // A stored book is shared, so changes to it show in Data at once. A book without progress gets
    // a new record that Data does not hold, and what is written to it is lost unless SetBookData
    // stores it.
    return stored != Data.Books.end() ? *stored : std::make_shared<BookLoadData>(bookId);
}

void SaveLoadSystem::SetBookData(const QString& bookId, std::shared_ptr<BookLoadData> book) {
    if (GC.SeparateVersion_WithoutTicketsMode)
        return;
    // Replacing the entry with the same id keeps one record per book, which the lookups rely on by
    // taking the first match.
    if (const auto stored = std::ranges::find_if(Data.Books, IsBook(bookId)); stored != Data.Books.end())
        *stored = std::move(book);
    else
        Data.Books.push_back(std::move(book));
    Save();
}

void SaveLoadSystem::RemoveBookData(const QString& bookId) {
    // The id is captured by value because the caller's string may belong to the very record that
    // is erased here. The progress and the offers leave in one save, so the disk does not hold one
    // without the other.
    SaveTogether([this, bookId] {
        std::erase_if(Data.Books, IsBook(bookId));
        GC.BOffersC->RemoveBookData(bookId);
    });
}

int SaveLoadSystem::GetCurrentChapterInBook(const QString& bookId) const {
    const auto resumePoint = GetBookData(bookId)->GetSnapshot(ESnapshotType::LastDialogPhrase);
    // A book without a resume point counts as being at its first chapter, index 0.
    return resumePoint ? resumePoint->CurrentChapterIndex : 0;
}

void SaveLoadSystem::AddThisBookToRecent(const QString& bookId) {
    // Only a book known to be a dating is left out; an id that the catalogue lacks is still added.
    if (const auto book = GC.ServerM->getBookInfoByID(bookId); book && book->IsItDating)
        return;
    // Moves the book to the front without a duplicate: adding B to A, B, C gives B, A, C.
    std::vector<QString> recent{bookId};
    std::ranges::remove_copy(Data.RecentBooks, std::back_inserter(recent), bookId);
    Data.RecentBooks = std::move(recent);
}

ServerGenreData SaveLoadSystem::GetRecentBooks() const {
    ServerGenreData line{"Recent", Data.RecentBooks};
    // The filter works on a copy, so a finished book keeps its place in the saved list and shows
    // again if its progress is removed.
    std::erase_if(line.Books, [this](const QString& bookId) { return IsBookFinished(bookId); });
    return line;
}

void SaveLoadSystem::StartTutorial(const QString& bookId) {
    Data.IsTutorialActive = bookId;
    Save();
}

void SaveLoadSystem::FinishTutorial() {
    Data.IsTutorialActive = "";
    Save();
}

} // namespace fablewick
