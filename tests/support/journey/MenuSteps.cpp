#include "menu/MenuUIController.h"
#include "story/BookController.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {

void Journey::TapBook(const QString& bookId) {
    Tap("StartScreen/" + bookId);
    WaitFor("PreBookWindow");
}

void Journey::TapReadButton() {
    const std::vector<Node*> buttons = WaitFor("PreBookWindow/ButtonsParent").Children();
    Tap(**std::ranges::find_if(buttons, &Node::IsActive));
}

void Journey::WaitForBook() {
    WaitUntil("the book is open", [this] { return GC().BookC->IsOpeningRightNow && !GC().MenuUI->isLoadingScreenOpened(); });
}

}
