#pragma once

#include "story/graph/AJObj.h"
#include "tools/story/Outline.h"

#include <set>

namespace fablewick::pack {

/// The names that a book's chapters may use.
struct Vocabulary {
    QStringList languages; ///< Codes; the first is the one the lines are written in.
    QStringList characters;
    QStringList places; ///< A place's number is its position, counted from 1.
    QStringList variables;
};

/// An answer to a question, as its button shows it.
struct AnswerText {
    QString place;    ///< "file:line".
    QString currency; ///< Of its terms; empty for a plain answer.
    Translations text;
};

struct Chapter {
    QString entryPoint;
    AJLinkerOutputChapterFlow flow;
    std::map<QString, Translations> texts; ///< By string key.
    std::set<QString> characters;
    std::set<QString> places;
    // What the checks of the whole book look at again, each with the "file:line" of its first statement.
    std::map<QString, std::map<int, QString>> outfits; ///< That statements put characters in, by number.
    std::map<QString, QString> prices;                 ///< The currencies of terms, as written.
    std::map<QString, QString> foreign;                ///< Languages of translations that the book lacks.
    std::vector<AnswerText> answers;                   ///< Of questions; a wardrobe shows outfits.
    QString wardrobe;                                  ///< Empty without one.
};

inline QString CharacterId(const QString& name) {
    return "character." + name;
}
inline QString PlaceId(const QString& name) {
    return "place." + name;
}
/// "courage" gives "Currency.Courage".
inline QString CurrencyVariable(const QString& name) {
    return "Currency." + name.left(1).toUpper() + name.mid(1);
}

/// Compiles a .story file (docs/writing.md). Each problem names the file and the line.
Chapter CompileChapter(int number, const QString& file, const QString& source, const Vocabulary& vocabulary,
                       Problems& problems);

} // namespace fablewick::pack
