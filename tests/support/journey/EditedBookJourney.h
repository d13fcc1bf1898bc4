#pragma once

#include "core/state/SaveLoadSystem.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"
#include "tests/support/journey/BookEdition.h"

namespace fablewick {

/// A journey through a sample book whose chapters the test writes itself.
class EditedBookJourney : public Journey {
public:
    explicit EditedBookJourney(const QString& id = "Verdane_1") : bookId(id), edition(*this, id) {
        arguments += WithoutAds;
    }

    /// Publishes the chapter as the book's first, and opens it as a returning player.
    void Read(const TestChapter& chapter, const Callback<SaveLoadData&>& edit = {}) {
        edition.SetChapter(1, chapter);
        edition.Publish();
        LaunchAsReturningPlayer(edit);
        OpenBook(bookId);
    }

    BookController& Book() const { return *GC().BookC; }
    int Variable(const QString& name) const { return Book().FlowPlayer->GetVariableValueByName(name); }
    std::shared_ptr<const StorySnapshot> SavedPoint() const {
        return SavedState().Books.at(0)->GetSnapshot(ESnapshotType::LastDialogPhrase);
    }

    const QString bookId;
    BookEdition edition;
};

} // namespace fablewick
