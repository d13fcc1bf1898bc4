#pragma once

#include <QString>
#include <QStringList>

namespace fablewick {

/// What players write for one another: names, descriptions, messages, comments, reports. Each goes through
/// Clean where it comes in, from a server or from the keyboard, before it is checked, stored or shown.
class UserText {
public:
    /// Without what changes how the rest reads or cannot be seen: bidirectional overrides, embeddings,
    /// isolates and marks, zero-width and every other format character (soft hyphen, joiners, word joiner,
    /// byte order mark, tags), line and paragraph separators, the invisible Hangul fillers and the combining
    /// grapheme joiner, and control characters other than tab and line feed. A zero-width joiner between two
    /// pictographs stays (or after one at the end, where the next is being typed), and so do the tags of a
    /// flag, so that emoji keep their shape.
    static QString Clean(const QString& text);

    /// The text with each character that Clean takes out, and the joiners it keeps, written as <U+202E>,
    /// line feeds and tabs too: a moderator reading it on a terminal sees every such character it holds.
    static QString Visible(const QString& text);

    /// The forms in which a text is searched for a word of the bad-words list (see Fold): the text folded,
    /// and where a word mixes scripts or uses letters of none of the application's languages, that word with
    /// each letter that looks like one of Latin, then of Russian, written as that letter. A stretch behind a
    /// right-to-left override is also read in the order that it is shown in. A word written wholly in Latin
    /// or wholly in Russian letters is never rewritten in the other script, so that "соска" is no "cocka".
    static QStringList SearchedForms(const QString& text);

    /// Compared with SearchedForms: cleaned, compatibility forms taken (full-width and styled letters become
    /// plain ones), marks left over after composition and the joiners dropped, and case folded. An accented
    /// letter stays another letter: "año" is no "ano".
    static QString Fold(const QString& text);
};

} // namespace fablewick
