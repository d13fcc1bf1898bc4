/*
 * Splits markup into plain text and spans that share one look. Parse walks the string once; at a
 * "<" it asks TagAt whether a tag starts there, and if so closes the span so far and lets OpenTags
 * take in the change. Escape puts a mark behind "<" so that no tag matches there, and Parse takes
 * it out again.
 */
#include "platform/scene/RichText.h"

#include <QRegularExpression>

namespace fablewick {
namespace {

/// Follows a "<" that is to be read as itself. It has no width, should it ever be shown.
constexpr QChar EscapeMark = u'\u2060';

// The match is anchored, so a tag further on does not count. Near misses such as "<size=1000>" or
// "<B>" do not match and stay text.
QRegularExpressionMatch TagAt(const QString& markup, qsizetype position) {
    static const QRegularExpression tag(
        R"re(<(?:(b|i)|(color)="?(#[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?|[a-z]+)"?|(size)=(\d{1,3})|/(b|i|color|size))>)re");
    return tag.match(markup, position, QRegularExpression::NormalMatch,
                     QRegularExpression::AnchorAtOffsetMatchOption);
}

/// Markup writes alpha last, Qt first.
QColor ColorOf(const QString& value) {
    // With alpha there are nine characters: "#11223380" becomes "#80112233".
    const bool hasAlpha = value.startsWith(u'#') && value.size() == 9;
    return QColor::fromString(hasAlpha ? u'#' + value.last(2) + value.sliced(1, 6) : value);
}

struct OpenTags {
    std::vector<QColor> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;

    // A closing tag undoes the last opening of its own kind, whatever was opened in between, and
    // does nothing when none is open.
    void Apply(const QRegularExpressionMatch& tag) {
        const QStringView closed = tag.capturedView(6);
        if (tag.hasCaptured(1))
            ++(tag.capturedView(1) == u"b" ? bold : italic);
        else if (tag.hasCaptured(2))
            colors.push_back(ColorOf(tag.captured(3)));
        else if (tag.hasCaptured(4))
            sizes.push_back(tag.capturedView(5).toInt());
        else if (closed == u"color" && !colors.empty())
            colors.pop_back();
        else if (closed == u"size" && !sizes.empty())
            sizes.pop_back();
        else if (closed == u"b" && bold > 0)
            --bold;
        else if (closed == u"i" && italic > 0)
            --italic;
    }

    /// What is hidden stays hidden, whatever colours are opened inside it.
    QColor Color() const {
        const auto hidden = std::ranges::find_if(colors, [](QColor color) { return color.alpha() == 0; });
        return hidden != colors.end() ? *hidden : colors.empty() ? QColor() : colors.back();
    }
};

} // namespace

RichText RichText::Parse(const QString& markup) {
    RichText result;
    OpenTags open;
    int spanStart = 0;
    // Must run before a tag is applied, as the text so far wears the old look. Empty spans are
    // left out: "<b><i>x" gives one.
    const auto endSpan = [&] {
        if (const int length = int(result.text.size()) - spanStart; length > 0)
            result.spans.push_back({spanStart, length, open.Color(),
                                    open.sizes.empty() ? 0 : open.sizes.back(), open.bold > 0,
                                    open.italic > 0});
        spanStart = int(result.text.size());
    };

    for (qsizetype i = 0; i < markup.size(); ++i) {
        if (markup[i] == u'<') {
            if (const auto tag = TagAt(markup, i); tag.hasMatch()) {
                endSpan();
                open.Apply(tag);
                // One less than the tag, as the loop adds one.
                i += tag.capturedLength() - 1;
                continue;
            }
        }
        if (markup[i] != EscapeMark || i == 0 || markup[i - 1] != u'<')
            result.text += markup[i];
    }
    endSpan();
    return result;
}

QString RichText::Escape(QString text) {
    return text.replace(u'<', QString(u'<') + EscapeMark);
}

qsizetype RichText::TagLengthAt(const QString& markup, qsizetype position) {
    return TagAt(markup, position).capturedLength();
}

} // namespace fablewick
