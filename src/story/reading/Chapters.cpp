/*
 * Moves the reader from chapter to chapter and keeps the analytics record of the one being read.
 * `Open` closes a record left by another book, `Start` begins one, and the two `Note` methods add
 * to it until `FinishCurrentChapter` reports and clears it. That record lives in the saved state,
 * so it outlasts a closed book. `End` shows the end window and, for an ordinary reader in
 * mid-book, advances the chapter.
 */
#include "story/reading/Chapters.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/offers/BookOffersController.h"
#include "menu/MenuUIController.h"
#include "menu/dates/DatingsController.h"
#include "platform/base/Numbers.h"
#include "reader/UIBookInfo.h"
#include "social/Social_Module.h"
#include "story/BookController.h"
#include "story/packages/BundlesController.h"
#include "story/reading/Reading.h"

namespace fablewick {
namespace {

constexpr auto BookThatUnlocksDates = u"Morvaine_1";

// Both the flag and the record must be there. The pointer leads into the saved state and is dead
// after `ClearActiveChapter`.
ChapterAnalyticsData* ActiveChapter(SaveLoadData& state) {
    return state.IsActiveChapter && state.ChapterAnalytics ? &*state.ChapterAnalytics : nullptr;
}

void ClearActiveChapter(SaveLoadData& state) {
    state.IsActiveChapter = false;
    state.ChapterAnalytics.reset();
}

} // namespace

int Chapters::GetActualChapterN(const QString& bookId) {
    const auto book = R.GC.DataC->GetBookData(bookId);
    const auto resume = book->GetSnapshot(ESnapshotType::LastDialogPhrase);
    if (!resume)
        return 1;
    // The index counts from 0. A saved 15 becomes 11, which is chapter 12; a saved -2 becomes 0,
    // which is chapter 1.
    const int index = std::clamp(resume->CurrentChapterIndex, 0, Limit - 1);
    if (index != resume->CurrentChapterIndex) {
        // A corrected copy replaces the stored snapshot, so whoever shares the old one sees no
        // change.
        auto clamped = std::make_shared<StorySnapshot>(*resume);
        clamped->CurrentChapterIndex = index;
        book->SetSnapshot(ESnapshotType::LastDialogPhrase, std::move(clamped));
    }
    return index + 1;
}

void Chapters::Open() {
    CurrentChapterHasBeenFinished = false;
    SaveLoadData& state = R.GC.DataC->Data;
    const ChapterAnalyticsData* active = ActiveChapter(state);
    // A chapter of the same book stays active, so its time and currency changes go on adding up
    // after a reopening.
    if (active && active->UniqueID != R.GC.BundlesC->Meta.UniqueID) {
        R.GC.AnalyticsC->FinishChapterPassing(ChapterAnalyticsData(*active), false);
        ClearActiveChapter(state);
    }
}

void Chapters::Start() {
    // Stored even when the chapter is already active, so `Restart` has a point to return to. The
    // return below keeps the start from being reported twice.
    R.snapshots.SaveSnapshot(ESnapshotType::LastChapterStart);
    SaveLoadData& state = R.GC.DataC->Data;
    if (state.IsActiveChapter)
        return;
    const BundlesController& content = *R.GC.BundlesC;
    const ChapterAnalyticsData chapter(content.Meta.UniqueID, "v1", R.book.GetCurrentChapterN(),
                                       content.GetBookCurrenciesVars());
    state.ChapterAnalytics = chapter;
    state.IsActiveChapter = true;
    R.GC.AnalyticsC->StartChapterPassing(chapter);
}

// On false nothing here has changed, and `EnterChapter` starts the chapter in the ordinary way
// instead.
bool Chapters::Restart() {
    if (!R.snapshots.Restore(ESnapshotType::LastChapterStart))
        return false;
    R.ui.ShowAdditionalInfo(Localiz::G("InBookNotifyChapterReloaded"));
    if (auto& chapter = R.GC.DataC->Data.ChapterAnalytics)
        chapter->RestartChapter();
    return true;
}

void Chapters::End(bool endOfBook) {
    const bool automatic = R.automatic.isActive();
    // The order matters. Without a walk the flag is not used up, and the automatic reader neither
    // reads nor sets it, so it can end several chapters in one opening.
    if (!R.snapshots.IsWalking() || (!automatic && std::exchange(CurrentChapterHasBeenFinished, true)))
        return;
    // A tester can end a chapter anywhere; nothing that was waiting may move the walk afterwards.
    R.choices.Dismiss();
    R.wardrobe.Dismiss();
    R.dispatch.Reset();
    R.snapshots.UpdateWallet();

    R.Screen().ShowEndChapterWindow(endOfBook, false);
    if (endOfBook)
        return; // The window has advanced the chapter itself.
    // The automatic reader's chapter is not advanced here.
    if (!automatic)
        IncCurrentChapter();
    R.GC.AnalyticsC->UpdateAnalyticsSegmentation();
}

void Chapters::IncCurrentChapter() {
    Snapshots& place = R.snapshots;
    if (!place.IsWalking())
        return;
    BookLoadData& book = *place.LoadData;
    // The advance itself is the `++` in this call's arguments, so it must be kept if the logging
    // is ever dropped.
    OwnDebug::Log(Format("IncCurrentChapter {0}", ++place.CurrentChapterIndex));
    OwnDebug::Log(Format("IncCurrentChapter LoadData.AssetsGrid.Chapters.Count = {0}",
                         book.AssetsGridV2 ? book.AssetsGridV2->Chapters.size() : 0));
    // The payment was for the chapter just left. Flag and index change before the snapshot is
    // saved: with the index gone from 2 to 3, `GetActualChapterN` should then give 4.
    book.WasCurrentChapterPaid = false;
    place.SaveSnapshot(ESnapshotType::LastDialogPhrase);
    // The one thing that the automatic reader leaves behind.
    if (R.automatic.isActive())
        R.GC.DataC->SetBookData(book.ID, place.LoadData);
}

void Chapters::FinishCurrentChapter() {
    SaveLoadData& state = R.GC.DataC->Data;
    UserStats& stats = state.Stats;
    // A copy, since the record in the state is cleared below. Without one nothing is reported, but
    // the counts still go up.
    if (const auto chapter = state.ChapterAnalytics) {
        R.GC.AnalyticsC->FinishChapterPassing(*chapter, true);
        // The total is raised further down, hence the `+ 1`: with 7 chapters finished so far, this
        // one is reported as the 8th.
        if (R.GC.BuildForTesters())
            R.GC.AnalyticsC->TesterFinishedChapter(chapter->UniqueID, R.book.GetCurrentChapterN(),
                                                   RoundToInt(chapter->Duration),
                                                   stats.TotalChaptersCount + 1);
    }
    ClearActiveChapter(state);
    // At the largest int a count stays there instead of overflowing.
    for (int* count : {&stats.TotalChaptersCount, &stats.ChaptersFromAskRate, &stats.ChaptersFromAskSocial})
        *count = SaturatingAdd(*count, 1);
    R.GC.DataC->Save();
}

void Chapters::FinishBook() {
    GameController& GC = R.GC;
    // `LoadData` must be set, so this belongs before the walk's data is let go.
    R.snapshots.LoadData->Finished = true;
    if (const BOfferGameData* offer = GC.BOffersC->GetActiveOfferForThisBook(R.book.BookID))
        GC.BOffersC->DeactivateOffer(offer->BookID, offer->OfferID, false);
    if (GC.Social_ModuleC)
        GC.Social_ModuleC->OnPassStory();
    if (R.book.BookID == BookThatUnlocksDates) {
        GC.DatesC->UnlockDatings();
        GC.MenuUI->ReloadGenresList();
    }
}

// Time that passes with no active chapter is dropped.
void Chapters::NoteTime(float seconds) {
    if (ChapterAnalyticsData* chapter = ActiveChapter(R.GC.DataC->Data))
        chapter->AddTimer(seconds);
}

void Chapters::NoteCurrencyChange(const QString& variable, int change) {
    if (ChapterAnalyticsData* chapter = ActiveChapter(R.GC.DataC->Data))
        chapter->ChangeCurrency(variable, change);
}

} // namespace fablewick
