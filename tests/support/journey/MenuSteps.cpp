/*
 * Builds a saved state with a partly read book, and drives the menu from a story's card into the
 * opened book: the card is tapped first, then the read button of the window it brings up, then
 * comes the wait until the loading screen has gone.
 */
#include "core/state/model/SaveLoadData.h"
#include "menu/MenuUIController.h"
#include "story/BookController.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {

BookLoadData& ReadUpTo(SaveLoadData& state, const QString& bookId, int chapterIndex) {
    // The state holds the same object, so the reference returned outlives this local pointer.
    const auto book = state.Books.emplace_back(std::make_shared<BookLoadData>(bookId));
    const auto line = std::make_shared<StorySnapshot>();
    line->CurrentChapterIndex = chapterIndex;
    book->SetSnapshot(ESnapshotType::LastDialogPhrase, line);
    state.RecentBooks.push_back(bookId);
    return *book;
}

void Journey::TapBook(const QString& bookId) {
    Tap("StartScreen/" + bookId);
    WaitFor("PreBookWindow");
}

void Journey::TapReadButton() {
    const std::vector<Node*> buttons = WaitFor("PreBookWindow/ButtonsParent").Children();
    Tap(**std::ranges::find_if(buttons, &Node::IsActive));
}

void Journey::WaitForBook() {
    WaitUntil("the book is open",
              [this] { return GC().BookC->IsOpeningRightNow && !GC().MenuUI->isLoadingScreenOpened(); });
}

} // namespace fablewick
