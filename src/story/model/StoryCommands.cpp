#include "story/model/StoryCommands.h"

namespace fablewick {

StoryCommand CommandOf(const QString& statement) {
    constexpr std::pair<QStringView, StoryCommand> words[] = {
        {u"Checkpoint", StoryCommand::Checkpoint},
        {u"Restart", StoryCommand::Restart},
        {u"END", StoryCommand::EndOfBook},
        {u"pname", StoryCommand::Ignored},
    };
    for (const auto& [word, command] : words) {
        if (statement.contains(word))
            return command;
    }
    return statement.contains(u"Actions.OpenWardrobe") && statement.contains(u"true")
               ? StoryCommand::OpenWardrobe
               : StoryCommand::Assignment;
}

std::optional<EMusicType> MusicOf(const QString& statement) {
    constexpr std::pair<QStringView, EMusicType> moods[] = {
        {u"Adventure", EMusicType::Adventure}, {u"Battle", EMusicType::Battle},
        {u"Drama", EMusicType::Drama},         {u"Fear", EMusicType::Fear},
        {u"Romance", EMusicType::Romantic},
    };
    if (!statement.contains(u"Music"))
        return std::nullopt;
    if (statement.contains(u"Silence") || statement.contains(u"false"))
        return EMusicType::Silence;
    if (!statement.contains(u"true"))
        return std::nullopt;
    for (const auto& [word, music] : moods) {
        if (statement.contains(word))
            return music;
    }
    return EMusicType::Silence;
}

} // namespace fablewick
