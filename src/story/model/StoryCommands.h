#pragma once

#include "story/model/BookLoadData.h"

// What a statement means to the reader beyond its assignment. Words count wherever they occur in it.
namespace fablewick {

enum class StoryCommand { Assignment, Checkpoint, Restart, EndOfBook, Ignored, OpenWardrobe };

/// The words by which the reader knows a command.
inline constexpr std::pair<QStringView, StoryCommand> CommandWords[] = {
    {u"Checkpoint", StoryCommand::Checkpoint},
    {u"Restart", StoryCommand::Restart},
    {u"END", StoryCommand::EndOfBook},
    {u"pname", StoryCommand::Ignored},
};
inline constexpr QStringView WardrobeWord = u"Actions.OpenWardrobe";
/// A statement that holds it changes the music as well as what it assigns.
inline constexpr QStringView MusicWord = u"Music";

struct FoundCommand {
    StoryCommand command = StoryCommand::Assignment;
    QStringView word; ///< Empty for an assignment.
};

FoundCommand FindCommand(const QString& statement);
StoryCommand CommandOf(const QString& statement);
/// The music that the statement asks for, if any.
std::optional<EMusicType> MusicOf(const QString& statement);

} // namespace fablewick
