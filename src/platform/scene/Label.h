#pragma once

#include "platform/media/Fonts.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/RichText.h"

#include <QTextLayout>

#include <memory>

namespace fablewick {

/// Shows a text, plain unless `rich` is set. By default it wraps, is centred, and shrinks to stay inside.
class Label : public fablewick::Graphic {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText)
    Q_PROPERTY(bool rich READ IsRich WRITE SetRich)
    Q_PROPERTY(QString font READ Font WRITE SetFont)
    Q_PROPERTY(int fontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(bool bold MEMBER bold_ WRITE SetBold)
    Q_PROPERTY(bool italic MEMBER italic_ WRITE SetItalic)
    Q_PROPERTY(qreal letterSpacing MEMBER letterSpacing_ WRITE SetLetterSpacing)
    /// The distance between lines, in font sizes.
    Q_PROPERTY(qreal lineSpacing MEMBER lineSpacing_ WRITE SetLineSpacing)
    Q_PROPERTY(Qt::Alignment align READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool wrap READ Wraps WRITE SetWrap)
    /// A short text that would wrap takes a font down to 80 % instead, to stay on one line, as a button's.
    Q_PROPERTY(bool preferOneLine MEMBER preferOneLine_ WRITE SetPreferOneLine)
    Q_PROPERTY(Overflow overflow MEMBER overflow_ WRITE SetOverflow)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ WRITE SetOutlineColor)
    Q_PROPERTY(qreal outlineWidth MEMBER outlineWidth_ WRITE SetOutlineWidth)

public:
    /// What happens to a text that is too long for the node.
    enum Overflow {
        Shrink, ///< The font gets smaller, down to 60 %. For the application's own texts.
        Elide,  ///< It ends in an ellipsis. For what other people wrote.
        Spill,  ///< It runs past the edges.
    };
    Q_ENUM(Overflow)

    Label();
    ~Label() override;

    QString Text() const { return text_; }
    void SetText(const QString& text) { Change(text_, text); }
    /// The text as a reader sees it, without markup.
    QString PlainText() const { return Content().text; }
    bool IsRich() const { return rich_; }
    void SetRich(bool rich) { Change(rich_, rich); }

    QString Font() const { return font_; }
    void SetFont(const QString& family) { Change(font_, family); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { Change(fontSize_, std::clamp(size, 1, 400)); }
    void SetBold(bool bold) { Change(bold_, bold); }
    void SetItalic(bool italic) { Change(italic_, italic); }
    void SetLetterSpacing(qreal spacing) { Change(letterSpacing_, spacing); }
    void SetLineSpacing(qreal spacing) { Change(lineSpacing_, spacing); }
    void SetOutlineColor(QColor color) { Change(outlineColor_, color); }
    void SetOutlineWidth(qreal width) { Change(outlineWidth_, width); }
    Qt::Alignment Alignment() const { return align_; }
    void SetAlignment(Qt::Alignment alignment) { Change(align_, alignment); }
    bool Wraps() const { return wrap_; }
    void SetWrap(bool wrap) { Change(wrap_, wrap); }
    void SetPreferOneLine(bool prefer) { Change(preferOneLine_, prefer); }
    void SetOverflow(Overflow overflow) { Change(overflow_, overflow); }
    /// An invalid colour takes the outline away.
    void SetOutline(QColor color, qreal width = 1.5);

    int LineCount() const;
    /// Each line as a reader reads it, without the spaces at its ends.
    QStringList Lines() const;
    /// Where a line's text lies as shown, in the node's own coordinates, whose y runs downwards.
    QRectF LineRect(int index) const;
    /// The width of the text when nothing wraps or shrinks it.
    qreal UnwrappedWidth() const;
    /// The text was meant to shrink into the node, and still does not fit.
    bool IsCutOff() const;

    qreal PreferredWidth() const override;
    qreal PreferredHeight() const override;
    QString AccessibleName() const override { return PlainText(); }

protected:
    void CopyFrom(const Node& source, const CloneParts& parts) override;
    Painting Paint(qreal pixelsPerUnit) override;
    void Changed() override;

private:
    struct Block;

    RichText Content() const;
    /// Breaks the text into lines of at most that width, at that font size.
    std::unique_ptr<Block> Break(const RichText& content, int fontSize, qreal width) const;
    /// Lays out the text, as prepared for breaking, in that font.
    std::unique_ptr<Block> Lay(const RichText& content, const QString& text, const QFont& font,
                               const QList<QTextLayout::FormatRange>& formats, qreal width) const;
    bool Fits(const Block& block) const;
    std::unique_ptr<Block> Elided(RichText content, int fontSize) const;
    const Block& Shown() const;
    /// Where the laid-out block's top left lies in the node.
    QPointF Corner(const Block& block) const;

    QString text_;
    QString font_;
    int fontSize_ = 20;
    qreal letterSpacing_ = 0;
    qreal lineSpacing_ = 1.3;
    Qt::Alignment align_ = Qt::AlignCenter;
    Overflow overflow_ = Shrink;
    QColor outlineColor_;
    qreal outlineWidth_ = 1.5;
    bool rich_ = false;
    bool bold_ = false;
    bool italic_ = false;
    bool wrap_ = true;
    bool preferOneLine_ = false;

    mutable std::unique_ptr<Block> shown_;
    mutable QSizeF shownFor_;
    /// A fitted label is asked for its size several times while the layout settles.
    mutable std::optional<qreal> preferredWidth_;
    mutable std::optional<QSizeF> heightAtWidth_;
};

} // namespace fablewick
