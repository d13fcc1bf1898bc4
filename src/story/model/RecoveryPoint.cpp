/*
 * Gives a book whose progress no longer fits its content a new resume point, after its download
 * state is cleared.
 */
#include "story/model/RecoveryPoint.h"

#include "story/model/BookLoadData.h"

namespace fablewick {

int RewindToSafeChapter(BookLoadData& book, LoadBookExceptionTypeE failure, int availableChapters) {
    book.ClearAssetsGridAndDonloadedChapterInfo();
    book.NeedToInitializeNewChapter = true;

    // The start of an earlier chapter would undo all that the player chose in it.
    const auto last = book.GetSnapshot(ESnapshotType::LastDialogPhrase);
    const auto start = book.GetSnapshot(ESnapshotType::LastChapterStart);
    // The chapter start wins when it is at least as far on as the last phrase, or when there is no
    // last phrase.
    const auto source =
        start && (!last || start->CurrentChapterIndex >= last->CurrentChapterIndex) ? start : last;
    if (!source)
        return 0;

    // Snapshots are shared and must not change, so the new point is a copy.
    const auto point = std::make_shared<StorySnapshot>(*source);
    const int limit = std::max(availableChapters, 1) - 1;
    const int skipped = failure == LoadBookExceptionTypeE::NoChapterInABundles;
    // With 5 chapters and a source at index 2, a missing chapter gives 3 and other failures give
    // 2; an index of 7 is held at 4.
    point->CurrentChapterIndex = std::min(std::clamp(source->CurrentChapterIndex, 0, limit) + skipped, limit);
    point->Type = ESnapshotType::LastDialogPhrase;
    std::erase(book.Snapshots, start);
    book.SetSnapshot(ESnapshotType::LastDialogPhrase, point);
    return point->CurrentChapterIndex;
}

} // namespace fablewick
