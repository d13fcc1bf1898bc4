#pragma once

#include "platform/scene/Node.h"

#include <QColor>
#include <QImage>

namespace fablewick {

/// A node that draws something. It is painted once into pixels, at the size that it has on the screen,
/// and moving, scaling or fading it only moves those. So it looks the same under every renderer.
class Graphic : public fablewick::Node {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor)

public:
    QColor Color() const { return color_; }
    void SetColor(QColor color) { Change(color_, color); }

    /// Paints again at the next frame, for instance because the window changed its size.
    void Repaint();
    /// As last drawn, it hides all that lies behind it. Only what fills a good part of the window is judged.
    bool IsOpaque() const { return opaque_; }

protected:
    Graphic();

    struct Painting {
        QImage pixels;
        /// Where the pixels go, in QQuickItem's coordinates.
        QRectF target;
        /// The part of the pixels to show, in fractions of their size.
        QRectF part{0, 0, 1, 1};
    };

    /// Paints opaquely: the colour's alpha is applied afterwards.
    virtual Painting Paint(qreal pixelsPerUnit) = 0;
    /// A property that affects the look has changed.
    virtual void Changed() { Repaint(); }

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            Changed();
    }

    /// A transparent picture for that many units, within what a texture can hold.
    static QImage NewCanvas(QSizeF units, qreal pixelsPerUnit);
    static QSize PixelSize(QSizeF units, qreal pixelsPerUnit);
    /// Pixels for each unit at the node's place on the screen.
    qreal PixelsPerUnit() const;

    void CopyFrom(const Node& source, const CloneParts& parts) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    bool Hides(const Painting& painting);

    QColor color_;
    bool opaque_ = false;
    /// It has pixels in the scene, and they are out of date.
    bool painted_ = false;
    bool repaintDue_ = false;
    bool pixelsOpaque_ = false;
    qint64 pixelsJudged_ = 0;
};

} // namespace fablewick
