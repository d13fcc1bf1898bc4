#pragma once

#include "reader/UIController.h"
#include "story/AIReader.h"
#include "story/BookLoadSolver.h"
#include "story/reading/BookAudio.h"
#include "story/reading/Chapters.h"
#include "story/reading/Choices.h"
#include "story/reading/FlowDispatch.h"
#include "story/reading/Instructions.h"
#include "story/reading/OfferHooks.h"
#include "story/reading/Snapshots.h"
#include "story/reading/Wardrobe.h"

namespace fablewick {

/// The book controller's concerns, and where they meet. Nothing outside the controller sees it.
struct Reading {
    Reading(GameController& gc, BookController& controller);

    /// Runs moves of the story. All that they change is saved once, at the end.
    void Advance(const Action& moves);
    /// Lets go of the book: the walk stops, and nothing of it is saved or carried into the next opening.
    void Forget();

    /// Only once a screen has been built.
    UIBookInfo& Screen() const { return *ui.BookUI; }
    QString BookText(const QString& key) const;

    GameController& GC;
    BookController& book;
    UIController ui;
    AIReader automatic;
    BookLoadSolver recovery;
    BookAudio audio;
    Snapshots snapshots{*this};
    Chapters chapters{*this};
    Choices choices{*this};
    Wardrobe wardrobe{*this};
    Instructions instructions{*this};
    OfferHooks offers{*this};
    FlowDispatch dispatch{*this};
    AJFlowPlayer flow{dispatch};
};

} // namespace fablewick
