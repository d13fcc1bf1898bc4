/*
 * Recognises commands and music changes in a statement by the words it contains.
 */
#include "story/model/StoryCommands.h"

namespace fablewick {

FoundCommand FindCommand(const QString& statement) {
    // The first word of the table that occurs wins, so the table's order matters when a statement
    // holds several. The wardrobe is tried last and also needs "true".
    for (const auto& [word, command] : CommandWords) {
        if (statement.contains(word))
            return {command, word};
    }
    if (statement.contains(WardrobeWord) && statement.contains(u"true"))
        return {StoryCommand::OpenWardrobe, WardrobeWord};
    return {};
}

StoryCommand CommandOf(const QString& statement) {
    return FindCommand(statement).command;
}

std::optional<EMusicType> MusicOf(const QString& statement) {
    constexpr std::pair<QStringView, EMusicType> moods[] = {
        {u"Adventure", EMusicType::Adventure}, {u"Battle", EMusicType::Battle},
        {u"Drama", EMusicType::Drama},         {u"Fear", EMusicType::Fear},
        {u"Romance", EMusicType::Romantic},
    };
    if (!statement.contains(MusicWord))
        return std::nullopt;
    // Tested before the moods, so "Drama" together with "false" still gives Silence. No value
    // means that the statement does not change the music, which differs from Silence.
    if (statement.contains(u"Silence") || statement.contains(u"false"))
        return EMusicType::Silence;
    if (!statement.contains(u"true"))
        return std::nullopt;
    for (const auto& [word, music] : moods) {
        if (statement.contains(word))
            return music;
    }
    // Music switched on with none of the listed moods counts as Silence.
    return EMusicType::Silence;
}

} // namespace fablewick
