#pragma once

#include <QString>

namespace fablewick {

/// Limits on texts that come from outside: catalogues, packages and templates. Each lies far above any
/// real text (the longest line of the sample books has under 200 characters, the longest id 11), and low
/// enough that no label takes long to lay one out and that an id stays a short part of a file name.
namespace OutsideText {

/// Characters of a text that is shown.
constexpr qsizetype LongestText = 2000;
/// Bytes of a table of texts that are only shown, such as a preview's strings. A text is cut to the length
/// above anyway, and a longer table holds its start only to make the frame that reads it wait.
constexpr qsizetype LongestTable = 1 << 20;
/// Characters of an id or a version. A package's name joins one of each, and stays under 255 bytes.
constexpr qsizetype LongestId = 100;

/// Cuts a shown text that is longer than that, between two characters, and ends it in an ellipsis.
/// True when it did.
bool Cut(QString& text, qsizetype longest = LongestText);

/// An id may not be cut, since it would name something else: one that is too long makes its entry unusable.
inline bool IsSaneId(const QString& id) {
    return id.size() <= LongestId;
}

/// The start of a text that is too long to go whole into a log line.
QString Start(const QString& text);

} // namespace OutsideText
} // namespace fablewick
