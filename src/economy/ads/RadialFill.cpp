/*
 * Paints the sector as a smooth-edged pie without an outline.
 */
#include "economy/ads/RadialFill.h"

#include <QPainter>

namespace fablewick {

Graphic::Painting RadialFill::Paint(qreal pixelsPerUnit) {
    constexpr int Degree = 16;
    QImage pixels = NewCanvas(Size(), pixelsPerUnit);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Color().rgb()));
    // QPainter counts in sixteenths of a degree: 90 degrees is the top, and a negative span runs
    // clockwise. An amount of 0.25 gives -1440.
    painter.drawPie(QRectF(pixels.rect()), 90 * Degree, -qRound(amount_ * 360 * Degree));
    painter.end();
    return {pixels, boundingRect()};
}

} // namespace fablewick
