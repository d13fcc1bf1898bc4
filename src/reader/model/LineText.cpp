/*
 * Cleans names and texts, paints a first letter, and works out the plate, the typing speed and the
 * places where marked-up text can be cut.
 */
#include "reader/model/LineText.h"

#include <QRegularExpression>
#include <cmath>

namespace fablewick {

QString LineText::ShownName(QString displayName) {
    static const QRegularExpression numbering("[\\d-]");
    return displayName.remove(numbering);
}

QString LineText::WithoutToolColours(QString text) {
    return text.remove("<color=#ff351aff>").remove("</color>");
}

QString LineText::PaintFirstLetter(const QString& text) {
    if (text.size() < 2 || text.startsWith(u'<'))
        return text;
    const qsizetype letter = NextCut(text, 1);
    return "<color=#e85959>" + text.first(letter) + "</color>" + text.sliced(letter);
}

int LineText::PlateIndex(qsizetype length, const std::vector<int>& limits, const QString& bookId) {
    const double factor = IsVerdane(bookId) ? 0.9 : 0.8;
    // With a limit of 100, a text of 85 characters fits at factor 0.9, since 90 is more than 85,
    // but moves on to the next plate at 0.8.
    const auto plate =
        std::ranges::find_if(limits, [&](int limit) { return std::nearbyint(limit * factor) > length; });
    return plate == limits.end() ? BiggestPlate : int(plate - limits.begin());
}

int LineText::TypingStep(float frameTime) {
    // A frame of 0.02 seconds types 3 characters; the minimum of 1 keeps the typing moving in very
    // short frames.
    return std::max(1, int(std::nearbyint(frameTime * 150)));
}

qsizetype LineText::NextCut(const QString& markup, qsizetype position) {
    if (position <= 0 || position >= markup.size())
        return std::clamp<qsizetype>(position, 0, markup.size());
    const qsizetype open = markup.lastIndexOf(u'<', position - 1);
    // A position inside a tag moves behind its closing bracket: a tag at 1 to 3 turns position 2
    // into 4.
    if (const qsizetype close = open < 0 ? -1 : markup.indexOf(u'>', open); close >= position)
        return close + 1;
    // The mark that follows an escaped "<" belongs to it.
    return position + (markup[position].isLowSurrogate() || open == position - 1 ? 1 : 0);
}

} // namespace fablewick
