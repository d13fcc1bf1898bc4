#pragma once

#include "story/model/BookLoadData.h"

// What a statement means to the reader beyond its assignment. Words count wherever they occur in it.
namespace fablewick {

enum class StoryCommand { Assignment, Checkpoint, Restart, EndOfBook, Ignored, OpenWardrobe };

StoryCommand CommandOf(const QString& statement);
/// The music that the statement asks for, if any.
std::optional<EMusicType> MusicOf(const QString& statement);

} // namespace fablewick
