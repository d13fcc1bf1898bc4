/*
 * Turns a text into lines and paints them into an image. Content yields the text and its spans,
 * Break readies font, formats and spaces, and Lay fills a Block with lines. Shown picks the block
 * that the node displays, by shrinking the font or cutting the text, and keeps it for the current
 * size; painting and the queries about lines read that same block. The preferred sizes are
 * measured apart, at the full font size. Changed drops these caches, so a setting that affects the
 * layout has to pass through it.
 */
#include "platform/scene/Label.h"

#include "platform/media/Fonts.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <numbers>

namespace fablewick {
namespace {

constexpr qreal Unbounded = 100'000;
// Tolerance for rounding: Lay lets a line run this much over the width, and Fits grants twice as
// much in width, so that a line accepted by the one is not refused by the other.
constexpr qreal Slack = 0.5;
constexpr qreal SmallestShare = 0.6;
constexpr qreal OneLineShare = 0.8;

/// The glyphs' own shape stamped all round them, so that a transparent glyph gets no outline.
QImage Outlined(const QImage& glyphs, QColor color, qreal width) {
    constexpr int stamps = 12;
    QImage result(glyphs.size(), glyphs.format());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    for (int i = 0; i < stamps; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / stamps;
        painter.drawImage(QPointF(std::cos(angle), std::sin(angle)) * width, glyphs);
    }
    // SourceIn keeps the coverage of the stamps and swaps their colour for the outline's. The
    // glyphs must be drawn after it, or they would be recoloured too.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, glyphs);
    return result;
}

/// A number keeps to the word that it counts or to its "%", and French punctuation to the word that it
/// follows, so that no line starts with "Schlüssel" or "?" left behind by its "5" or its word. The spaces
/// become non-breaking ones of the same width, so that a text keeps its length and its spans.
/// A mark that a French space keeps apart from the word before it.
bool IsMarkAfterWord(QChar c) {
    return QStringView(u":;!?»").contains(c);
}

QString BindSpaces(QString text) {
    constexpr QChar bound(0x00A0);
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != u' ')
            continue;
        const QChar before = text[i - 1];
        const QChar after = text[i + 1];
        // In "Noch 5 Schlüssel" the space after "5" is bound, while the one before it may still
        // break.
        if ((before.isDigit() && (after.isLetter() || after == u'%')) || IsMarkAfterWord(after) ||
            before == u'«')
            text[i] = bound;
    }
    return text;
}

/// Shared by every label, for a menu makes thousands of them.
const QString& SansFont() {
    static const QString family = Fonts::Sans;
    return family;
}

// The share of the spare room that goes before the text. An axis with neither flag set is centred.
qreal Lead(Qt::Alignment alignment, Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
    return alignment.testFlag(start) ? 0 : alignment.testFlag(end) ? 1 : 0.5;
}

} // namespace

/// Lines of text, with the upper-left corner of their bounds at the origin.
struct Label::Block {
    QTextLayout layout;
    QSizeF size{0, 0};
    int fontSize = 0;
    bool splitsWord = false;
    bool elided = false;
};

Label::Label() : font_(SansFont()) {
    SetColor(Qt::white);
}

Label::~Label() = default;

// A new setting has to be added here to survive cloning. The cached blocks are left out, so a copy
// lays out its own text. The cast requires the source to be a Label.
void Label::CopyFrom(const Node& source, const CloneParts& parts) {
    Graphic::CopyFrom(source, parts);
    const auto& from = static_cast<const Label&>(source);
    text_ = from.text_;
    rich_ = from.rich_;
    font_ = from.font_;
    fontSize_ = from.fontSize_;
    bold_ = from.bold_;
    italic_ = from.italic_;
    letterSpacing_ = from.letterSpacing_;
    lineSpacing_ = from.lineSpacing_;
    align_ = from.align_;
    wrap_ = from.wrap_;
    preferOneLine_ = from.preferOneLine_;
    overflow_ = from.overflow_;
    outlineColor_ = from.outlineColor_;
    outlineWidth_ = from.outlineWidth_;
}

void Label::SetOutline(QColor color, qreal width) {
    Change(outlineColor_, color);
    Change(outlineWidth_, width);
}

void Label::Changed() {
    // Shown compares just the node's size, so a block kept past this point would still show the
    // old text or style.
    shown_.reset();
    preferredWidth_.reset();
    heightAtWidth_.reset();
    if (FitsWidth() || FitsHeight())
        InvalidateLayout();
    Repaint();
}

RichText Label::Content() const {
    return rich_ ? RichText::Parse(text_) : RichText{text_, {}};
}

std::unique_ptr<Label::Block> Label::Break(const RichText& content, int fontSize, qreal width) const {
    QFont font = Fonts::Drawn(font_, fontSize, bold_, italic_);
    if (letterSpacing_ != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing_);

    QList<QTextLayout::FormatRange> formats;
    for (const RichText::Span& span : content.spans) {
        QTextCharFormat format;
        if (span.color.isValid())
            format.setForeground(span.color);
        // Spans shrink along with the rest: with a label size of 20, a span of 30 comes out as 22
        // when the font is down to 15.
        if (span.size > 0)
            format.setProperty(QTextFormat::FontPixelSize, std::max(1, span.size * fontSize / fontSize_));
        if (span.bold)
            format.setFontWeight(QFont::Bold);
        if (span.italic)
            format.setFontItalic(true);
        formats.append({span.start, span.length, format});
    }

    // Both replacements put one character for one, so the spans' positions still hold. QTextLayout
    // breaks at a line separator, not at a newline.
    return Lay(content, BindSpaces(content.text).replace(u'\n', QChar::LineSeparator), font, formats, width);
}

std::unique_ptr<Label::Block> Label::Lay(const RichText& content, const QString& text, const QFont& font,
                                         const QList<QTextLayout::FormatRange>& formats, qreal width) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);

    auto block = std::make_unique<Block>();
    block->fontSize = font.pixelSize();
    QTextLayout& layout = block->layout;
    layout.setText(text);
    layout.setFont(font);
    layout.setFormats(formats);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const QFontMetricsF metrics(font);
    // What must come off a line's natural height to reach the wanted distance; negative when lines
    // move apart. A natural height of 24 at size 20 and spacing 1.3 gives 24 - 26 = -2, so the
    // line gains 1 above and 1 below.
    const qreal tightening = metrics.height() - font.pixelSize() * lineSpacing_;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap_ ? std::clamp(width + Slack, 1.0, Unbounded) : Unbounded);
        const qreal height = line.ascent() + line.descent() - tightening;
        line.setPosition({0, block->size.height() - tightening / 2});
        block->size = {std::max(block->size.width(), line.naturalTextWidth()), block->size.height() + height};
        const int start = line.textStart();
        block->splitsWord |=
            start > 0 && content.text[start - 1].isLetter() && content.text[start].isLetter();
    }
    layout.endLayout();

    // A word left alone on the last line takes the word before it along, when the two fit on a line.
    if (const int last = layout.lineCount() - 1; wrap_ && last > 0) {
        // The character before the last line. Unless it is an ordinary space nothing is bound, so
        // a line break in the text itself stays.
        const qsizetype gap = layout.lineAt(last).textStart() - 1;
        const QTextLine before = layout.lineAt(last - 1);
        const auto isSpace = [](QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F); };
        const QStringView tail = QStringView(text).sliced(gap + 1).trimmed();
        const QStringView rest =
            QStringView(text).sliced(before.textStart(), gap - before.textStart()).trimmed();
        // A word with its French marks, « venez ? » or « oui », is still one word.
        bool oneWord = !tail.isEmpty();
        for (qsizetype i = 1; oneWord && i + 1 < tail.size(); ++i)
            oneWord = !isSpace(tail[i]) || IsMarkAfterWord(tail[i + 1]) || tail[i - 1] == u'«';
        if (text[gap] == u' ' && oneWord && rest.contains(u' ')) {
            QString bound = text;
            bound[gap] = QChar(0x00A0);
            // The word that goes down breaks no more at its hyphen, « sont-ils », where the font can say so.
            bool keepsWhole = true;
            for (qsizetype i = gap - 1; i > before.textStart() && !isSpace(bound[i]); --i) {
                if (bound[i] != u'-')
                    continue;
                keepsWhole = keepsWhole && metrics.inFont(QChar(0x2011));
                bound[i] = QChar(0x2011);
            }
            // Lays out the bound text afresh, and may bind again in turn. Each round uses up an
            // ordinary space, so this ends.
            std::unique_ptr<Block> rebroken =
                keepsWhole ? Lay(content, bound, font, formats, width) : nullptr;
            // Nor may the line above be left with one word, « та » on a line of its own.
            const auto holdsMoreThanOneWord = [&bound](const QTextLine& line) {
                return QStringView(bound)
                    .sliced(line.textStart(), line.textLength())
                    .trimmed()
                    .contains(u' ');
            };
            // "one two three / four" becomes "one two / three four". The new layout must have as
            // many lines, split no word and stay within the width; otherwise the first one is
            // kept.
            if (rebroken && rebroken->layout.lineCount() == layout.lineCount() && !rebroken->splitsWord &&
                rebroken->size.width() <= width + Slack &&
                holdsMoreThanOneWord(rebroken->layout.lineAt(last - 1)))
                return rebroken;
        }
    }

    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        // Lines are aligned within the widest of them, which was unknown until now: centred, a
        // line of 60 in a block of 100 moves to 20.
        const qreal spare = block->size.width() - line.naturalTextWidth();
        line.setPosition({spare * Lead(align_, Qt::AlignLeft, Qt::AlignRight), line.y()});
    }
    return block;
}

bool Label::Fits(const Block& block) const {
    // The air above the first line and below the last may hang over.
    const qreal air = block.fontSize * std::max(lineSpacing_ - 1, 0.0);
    // At size 20 and spacing 1.3 the air is 6, so a block of 106 still fits a height of 100.
    return block.size.width() <= Width() + 2 * Slack && block.size.height() - air <= Height() + Slack;
}

// Finds the longest beginning that fits with an ellipsis, by halving the range. It expects a text
// already known not to fit, since the full length is taken as too long without a try.
std::unique_ptr<Label::Block> Label::Elided(RichText content, int fontSize) const {
    const QString whole = content.text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
    const auto cutAt = [&](qsizetype length) {
        characters.setPosition(length);
        if (!characters.isAtBoundary())
            length = characters.toPreviousBoundary();
        content.text = whole.first(length);
        while (!content.text.isEmpty() && content.text.back().isSpace())
            content.text.chop(1);
        content.text += u'…';
        return Break(content, fontSize, Width());
    };

    // Zero is taken as fitting unchecked, so a node too small for anything gets the ellipsis
    // alone.
    qsizetype fitting = 0;
    for (qsizetype tooLong = whole.size(); tooLong - fitting > 1;) {
        const qsizetype middle = (fitting + tooLong) / 2;
        (Fits(*cutAt(middle)) ? fitting : tooLong) = middle;
    }
    auto block = cutAt(fitting);
    block->elided = true;
    return block;
}

const Label::Block& Label::Shown() const {
    if (shown_ && shownFor_ == Size())
        return *shown_;
    shownFor_ = Size();
    const RichText content = Content();
    shown_ = Break(content, fontSize_, Width());
    if (overflow_ == Spill || content.text.isEmpty())
        return *shown_;
    if (preferOneLine_ && shown_->layout.lineCount() > 1) {
        // The first size that brings a single line wins: 19 down to 16 for a font of 20. If none
        // does, the wrapped block at full size goes on to the checks below.
        for (int size = fontSize_ - 1; size >= qCeil(fontSize_ * OneLineShare); --size) {
            if (auto line = Break(content, size, Width()); line->layout.lineCount() == 1) {
                shown_ = std::move(line);
                break;
            }
        }
    }

    // With Elide the limit is the full size, so the loop below does not run and a text that is too
    // long goes straight to the ellipsis.
    const int smallest = overflow_ == Shrink ? qCeil(fontSize_ * SmallestShare) : fontSize_;
    // A split word also shrinks the font, except where the height follows the text, which
    // PreferredHeight measures at full size.
    while (shown_->fontSize > smallest && (!Fits(*shown_) || (shown_->splitsWord && !FitsHeight())))
        shown_ = Break(content, shown_->fontSize - 1, Width());
    if (!Fits(*shown_))
        shown_ = Elided(content, shown_->fontSize);
    return *shown_;
}

int Label::LineCount() const {
    return text_.isEmpty() ? 0 : Shown().layout.lineCount();
}

QStringList Label::Lines() const {
    if (text_.isEmpty())
        return {};
    const QTextLayout& layout = Shown().layout;
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines.append(layout.text()
                         .mid(line.textStart(), line.textLength())
                         .replace(QChar(0x00A0), u' ')
                         .replace(QChar(0x2011), u'-')
                         .trimmed());
    }
    return lines;
}

QRectF Label::LineRect(int index) const {
    if (index < 0 || index >= LineCount())
        return {};
    const Block& block = Shown();
    const QTextLine line = block.layout.lineAt(index);
    return {Corner(block) + line.position(), QSizeF(line.naturalTextWidth(), line.height())};
}

QPointF Label::Corner(const Block& block) const {
    // The spare may be negative; a centred block of 106 in a height of 100 then hangs over by 3 on
    // either side.
    const QSizeF spare = Size() - block.size;
    return {spare.width() * Lead(align_, Qt::AlignLeft, Qt::AlignRight),
            spare.height() * Lead(align_, Qt::AlignTop, Qt::AlignBottom)};
}

qreal Label::UnwrappedWidth() const {
    return Break(Content(), fontSize_, Unbounded)->size.width();
}

bool Label::IsCutOff() const {
    return overflow_ == Shrink && Shown().elided;
}

qreal Label::PreferredWidth() const {
    if (!preferredWidth_) {
        const qreal most = MaxSize().width() > 0 ? MaxSize().width() : Unbounded;
        // Rounded up, so that breaking again at this width gives the same lines.
        preferredWidth_ = std::ceil(Break(Content(), fontSize_, most)->size.width());
    }
    return *preferredWidth_;
}

qreal Label::PreferredHeight() const {
    // The height is kept together with the width it was measured for. It comes from Break, not
    // from Shown, whose block depends on the height that the node has now.
    if (!heightAtWidth_ || heightAtWidth_->width() != Width()) {
        const qreal height = text_.isEmpty() ? 0 : Break(Content(), fontSize_, Width())->size.height();
        heightAtWidth_ = QSizeF(Width(), std::ceil(height));
    }
    return heightAtWidth_->height();
}

Graphic::Painting Label::Paint(qreal pixelsPerUnit) {
    if (text_.isEmpty())
        return {};
    // Twice as fine as a coarse screen, the text stays crisp between two of its pixels.
    if (pixelsPerUnit < 1.5)
        pixelsPerUnit *= 2;

    const Block& block = Shown();
    const qreal outline = outlineColor_.isValid() ? outlineWidth_ : 0;
    // Glyphs may reach past their line's bounds, as slanted ones do, and would be clipped without
    // this border. At size 24 with an outline of 1.5 it is 9.5.
    const qreal margin = block.fontSize / 3.0 + outline;
    const QRectF target = QRectF(Corner(block), block.size).adjusted(-margin, -margin, margin, margin);

    QImage canvas = NewCanvas(target.size(), pixelsPerUnit);
    QPainter painter(&canvas);
    painter.scale(canvas.width() / target.width(), canvas.height() / target.height());
    // rgb() drops the colour's alpha, so text without a span colour is painted opaque here.
    painter.setPen(QColor(Color().rgb()));
    block.layout.draw(&painter, {margin, margin});
    painter.end();
    return {outline > 0 ? Outlined(canvas, outlineColor_, outline * pixelsPerUnit) : canvas, target};
}

} // namespace fablewick
