#pragma once

#include <QString>
#include <vector>

namespace fablewick {

/// The rules by which the text of a line is dressed, placed and typed.
namespace LineText {

/// What painting the first letter adds to a text, less that letter.
inline constexpr int PaintedLetterExtra = 22;
/// A painted line starts its typing here, past the tags.
inline constexpr int PaintedLetterHead = 25;
inline constexpr int BiggestPlate = 3;

/// Authors number the variants of a character: "Mira-2" is shown as "Mira".
QString ShownName(QString displayName);
/// Takes out the authoring tool's own red.
QString WithoutToolColours(QString text);
/// A text that opens with markup is left as it is.
QString PaintFirstLetter(const QString& text);

int PlateIndex(qsizetype length, const std::vector<int>& limits, const QString& bookId);

/// How many characters one step of typing adds.
int TypingStep(float frameTime);
/// The nearest place from `position` on that is inside neither a tag nor a surrogate pair.
qsizetype NextCut(const QString& markup, qsizetype position);

} // namespace LineText

/// The books of this series have looks and outfit names of their own.
inline bool IsVerdane(const QString& bookId) {
    return bookId.contains(u"Verdane_");
}
inline bool IsHarrowin(const QString& bookId) {
    return bookId == u"Harrowin_1";
}

} // namespace fablewick
