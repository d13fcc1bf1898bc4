/*
 * Keeps the reader's place in memory and copies it to and from the book's record. Attach must come
 * first and BeginWalk second, because saving is refused until the walk has begun. Saving gathers
 * the flow's variables, the chapter, the music and the location into a snapshot, and loading hands
 * them back to the flow, the audio and the screen. Diamonds and keys follow their own path: they
 * live in the player's wallet and are not taken from a snapshot.
 */
#include "story/reading/Snapshots.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"
#include "story/packages/BundlesController.h"
#include "story/reading/Reading.h"

namespace fablewick {

void Snapshots::Attach(const QString& bookId) {
    LoadData = R.GC.DataC->GetBookData(bookId);
    // The automatic reader's wanderings must not go to the disk with somebody else's save.
    if (R.automatic.isActive())
        LoadData = std::make_shared<BookLoadData>(*LoadData);
    // Attached but not yet walking, so a save attempted while the book is being set up does
    // nothing.
    stage_ = Stage::Attached;
    CurrencyVariables = R.GC.BundlesC->GetBookCurrenciesVars();
    PlayerName = LoadData->PlayerName;
    CurrentChapterIndex = 0;
    CurrentSubchapterID.clear();
    CurrentOverridedMainID.clear();
    CurrentLocationAID.clear();
    R.audio.CurrentMusic = EMusicType::Silence;
}

void Snapshots::BeginWalk() {
    // Has no effect on a detached book, so a late call cannot make it savable again.
    if (IsAttached())
        stage_ = Stage::Walking;
}

bool Snapshots::IsRecordCurrent() const {
    // Compares the record objects and not their contents. The automatic reader walks on a private
    // copy, so this is false for it.
    return IsAttached() && R.GC.DataC->GetBookData(LoadData->ID) == LoadData;
}

bool Snapshots::MaySave() const {
    if (!R.book.IsInvisibleModeActive())
        return IsWalking();
    OwnDebug::LogError("Try to save snapshot during invisible book mode;");
    return false;
}

void Snapshots::SaveSnapshot(ESnapshotType type) {
    if (!MaySave())
        return;
    LoadData->SetSnapshot(type, PrepareStorySnapshot(type));
    UpdateWallet();
    if (type == ESnapshotType::LastDialogPhrase)
        R.GC.DataC->Data.Stats.PlayerHasntStartedFirstStory = false;
    Store();
}

void Snapshots::SaveChapterSnapshot() {
    if (!MaySave())
        return;
    // Typed as the last phrase, so it can serve as an ordinary point to go on from. Unlike
    // SaveSnapshot, it leaves the wallet alone.
    LoadData->SaveChapterSnapshot(CurrentChapterIndex, PrepareStorySnapshot(ESnapshotType::LastDialogPhrase));
    Store();
}

// Writes whole balances, not differences, so calling it twice in a row does no harm.
void Snapshots::UpdateWallet() {
    const SafeCurrenciesData wallet = R.flow.GetPremiumVars();
    R.GC.DataC->SetCurrencies(wallet.Diamonds, wallet.Keys);
    // The balances keep within their bounds, and the story goes on from what they hold.
    R.flow.SetPremiumVars(R.GC.DataC->GetSafeCurrencies());
}

void Snapshots::Store() {
    if (!R.automatic.isActive())
        R.GC.DataC->SetBookData(LoadData->ID, LoadData);
}

std::shared_ptr<StorySnapshot> Snapshots::PrepareStorySnapshot(ESnapshotType type) const {
    return std::make_shared<StorySnapshot>(StorySnapshot{
        .Type = type,
        .GlobalVariables = R.flow.GetBookVariables(),
        .EntryObjectID = R.flow.GetCurrentObjectId(),
        .CurrentChapterIndex = CurrentChapterIndex,
        .CurrentOverridedMainID = CurrentOverridedMainID,
        .CurrentMusic = R.audio.CurrentMusic,
        .CurrentLocationAID = CurrentLocationAID,
    });
}

void Snapshots::LoadSnapshot(const StorySnapshot& snapshot) {
    CurrentChapterIndex = snapshot.CurrentChapterIndex;
    CurrentOverridedMainID = snapshot.CurrentOverridedMainID;
    CurrentSubchapterID = snapshot.CurrentSubchapterID;
    // The wallet's present balances are handed over along with the old variables, so loading an
    // earlier point does not refund diamonds or keys.
    R.flow.UpdateBookVariables(snapshot.GlobalVariables, R.GC.DataC->GetSafeCurrencies());
    R.audio.ChangeMusic(snapshot.CurrentMusic);
    ChangeLocation(snapshot.CurrentLocationAID);
}

bool Snapshots::HasOfThisChapter(ESnapshotType type) const {
    const auto snapshot = LoadData->GetSnapshot(type);
    return snapshot && snapshot->CurrentChapterIndex == CurrentChapterIndex;
}

// A snapshot from another chapter is refused before anything changes. Needs a screen that has been
// built.
bool Snapshots::Restore(ESnapshotType type) {
    if (!HasOfThisChapter(type))
        return false;
    // The wallet is never rewound, so it first takes what the story has spent up to here.
    UpdateWallet();
    LoadSnapshot(StorySnapshot(*LoadData->GetSnapshot(type)));
    R.Screen().SkipChangeLocationWaitingWithDelay();
    return true;
}

void Snapshots::ChangeLocation(const QString& aid) {
    R.audio.ChangeLocationIdle(aid);
    ChangeLocationSprite(aid);
}

void Snapshots::ChangeLocationSprite(const QString& aid) {
    // Remembered here so that the next snapshot records the location on show.
    CurrentLocationAID = aid;
    R.ui.ChangleLocation(aid);
}

} // namespace fablewick
