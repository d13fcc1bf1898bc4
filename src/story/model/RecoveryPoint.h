#pragma once

#include "story/model/LoadBookException.h"

namespace fablewick {

struct BookLoadData;

/// Moves the book's resume point to the start of a safe chapter, and gives that chapter's index.
int RewindToSafeChapter(BookLoadData& book, LoadBookExceptionTypeE failure, int availableChapters);

} // namespace fablewick
