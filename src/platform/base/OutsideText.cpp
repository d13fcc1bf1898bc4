#include "platform/base/OutsideText.h"

#include "platform/base/Format.h"

#include <QTextBoundaryFinder>

namespace fablewick::OutsideText {

bool Cut(QString& text, qsizetype longest) {
    if (text.size() <= longest)
        return false;
    // The ellipsis takes one of the characters, and a letter with its marks stays whole. Whether a place
    // is a boundary depends only on the characters round it, so the rest of a long text need not be read.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.constData(), longest);
    characters.setPosition(std::max<qsizetype>(longest - 1, 0));
    const qsizetype end = characters.isAtBoundary() ? characters.position() : characters.toPreviousBoundary();
    text.truncate(std::max<qsizetype>(end, 0));
    text += u'…';
    return true;
}

QString Start(const QString& text) {
    constexpr qsizetype shown = 40;
    return text.size() <= shown ? text : text.first(shown) + Format("… ({0} characters)", text.size());
}

} // namespace fablewick::OutsideText
