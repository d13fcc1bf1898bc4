#pragma once

#include "story/graph/StoryVariables.h"

#include <QStringList>

// A chapter's conditions and instructions, read by the reader's own parsers, so that what packs runs as
// it reads.
namespace fablewick::pack {

/// What the reader would do otherwise than the script of an `if` reads, a line for each fault, in words
/// for its author. The names in it are known.
QStringList MisreadCondition(const QString& script, const StoryVariables& variables);

/// The same for the statements of a `do`.
QStringList MisreadInstruction(const QString& script, const StoryVariables& variables);

} // namespace fablewick::pack
