#pragma once

#include "platform/media/Sprite.h"
#include "platform/scene/Graphic.h"

class QPainter;

namespace fablewick {

/// Shows a sprite, tinted by `color`; or, without one, a plain plate of that colour. Either may have
/// round corners and a border, and be filled only in part. It blocks the pointer unless told otherwise.
class Picture : public fablewick::Graphic {
    Q_OBJECT
    Q_PROPERTY(fablewick::Sprite sprite READ GetSprite WRITE SetSprite)
    /// The path of a built-in sprite, such as "icons/key".
    Q_PROPERTY(QString source MEMBER source_ WRITE SetSource STORED false)
    Q_PROPERTY(Fit fit MEMBER fit_ WRITE SetFit)
    /// Left, top, right, bottom, in the sprite's pixels: the edges that do not stretch.
    Q_PROPERTY(QList<qreal> slice MEMBER slice_ WRITE SetSlice)
    /// How many units one pixel of those edges takes.
    Q_PROPERTY(qreal sliceScale MEMBER sliceScale_ WRITE SetSliceScale)
    /// A plate shades from `color` at the top to this at the bottom, alpha included.
    Q_PROPERTY(QColor colorEnd MEMBER colorEnd_ WRITE SetColorEnd)
    Q_PROPERTY(qreal radius MEMBER radius_ WRITE SetRadius)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth_ WRITE SetBorderWidth)
    Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount)
    Q_PROPERTY(Qt::Edge fillFrom MEMBER fillFrom_ WRITE SetFillFrom)
    /// Off, the picture itself is neither drawn nor hit, while its children still are.
    Q_PROPERTY(bool drawn READ IsDrawn WRITE SetDrawn)

public:
    enum Fit {
        Distort, ///< The sprite takes the node's shape.
        Contain, ///< All of it shows, at its own proportions.
        Cover,   ///< It fills the node at its own proportions; the rest is cut off.
    };
    Q_ENUM(Fit)

    Picture();

    Sprite GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite);
    void SetSource(const QString& path);
    void SetFit(Fit fit) { Change(fit_, fit); }
    void SetSlice(const QList<qreal>& slice) { Change(slice_, slice); }
    void SetSliceScale(qreal scale) { Change(sliceScale_, scale); }
    void SetColorEnd(QColor color) { Change(colorEnd_, color); }
    void SetRadius(qreal radius) { Change(radius_, radius); }
    void SetBorderWidth(qreal width) { Change(borderWidth_, width); }
    void SetFillFrom(Qt::Edge edge) { Change(fillFrom_, edge); }
    void SetColors(QColor top, QColor bottom);
    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(QColor color) { Change(borderColor_, color); }
    qreal FillAmount() const { return fillAmount_; }
    void SetFillAmount(qreal amount);
    bool IsDrawn() const { return drawn_; }
    void SetDrawn(bool drawn) { Change(drawn_, drawn); }

    /// A fitted picture without a layout group keeps its sprite's proportions.
    qreal PreferredHeight() const override;

    /// Paints it now as it would be shown, hidden or not, so that the frame that shows it only puts the
    /// pixels on the screen.
    void PaintAhead();
    /// Pictures painted, not found already painted, since the program started.
    static std::uint64_t PaintingsMade();

protected:
    void CopyFrom(const Node& source, const CloneParts& parts) override;
    Painting Paint(qreal pixelsPerUnit) override;
    bool TakesPointerAt(QPointF itemPoint) const override;

private:
    bool HasLook() const;
    QRectF Frame() const;
    qreal PaintingScale(QRectF frame, qreal pixelsPerUnit) const;
    QImage Painted(QSizeF units, qreal pixelsPerUnit) const;
    QByteArray LookKey(QSize pixels) const;
    QImage PaintWhole(QSizeF units, qreal pixelsPerUnit) const;
    QImage PaintSprite(QSize pixels, qreal pixelsPerUnit) const;
    QImage PaintSliced(QSize pixels, qreal pixelsPerUnit) const;
    QBrush PlateBrush(qreal height) const;

    Sprite sprite_;
    QString source_;
    Fit fit_ = Distort;
    QList<qreal> slice_;
    qreal sliceScale_ = 1;
    QColor colorEnd_;
    qreal radius_ = 0;
    qreal borderWidth_ = 0;
    QColor borderColor_;
    qreal fillAmount_ = 1;
    Qt::Edge fillFrom_ = Qt::LeftEdge;
    bool drawn_ = true;
};

/// Paints ahead every picture of the subtree that has a look.
void PaintPicturesAhead(Node& root);

} // namespace fablewick
