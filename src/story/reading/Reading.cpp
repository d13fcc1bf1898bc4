/*
 * Builds the parts that share one open book, groups the saves that a move of the story causes, and
 * takes the parts down again in a fixed order.
 */
#include "story/reading/Reading.h"

#include "core/GameController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/LocalizController.h"
#include "platform/Platform.h"
#include "story/BookController.h"
#include "story/packages/BundlesController.h"

namespace fablewick {

Reading::Reading(GameController& gc, BookController& controller)
    : GC(gc), book(controller), ui(gc), automatic(controller, gc.platform.settings.Flag("reader.automatic"),
                                                  gc.platform.settings.Flag("reader.viewerMode")),
      recovery(gc),
      audio(gc.platform.audio,
            {.music = [&gc](const QString& name) { return gc.BundlesC->GetMusicClip(name); },
             .ambience = [&gc](const QString& aid) { return gc.BundlesC->GetLocationIdle(aid); }}) {}

void Reading::Advance(const Action& moves) {
    // The automatic reader's progress is not stored, so its moves need no common save.
    if (automatic.isActive())
        moves();
    else
        GC.DataC->SaveTogether(moves);
    book.UpdateCurrenciesValues();
}

void Reading::Forget() {
    flow.Stop();
    automatic.StopReading();
    audio.StopSoundsAndMusic();
    // Once detached, Snapshots refuses to save, so nothing that the later steps do can write to
    // the record.
    snapshots.Detach();
    choices.Dismiss();
    wardrobe.Dismiss();
    instructions.Reset();
    dispatch.Reset();
}

QString Reading::BookText(const QString& key) const {
    return GC.LocalizC->GetBookLocalizString(key);
}

} // namespace fablewick
