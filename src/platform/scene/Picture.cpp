/*
 * Turns the look of a picture into pixels and shares them through one cache. Paint and PaintAhead
 * both work out the frame and the scale, then ask Painted, which looks up the key from LookKey and
 * calls PaintWhole only on a miss. PaintWhole stretches, crops or slices the sprite, or shades a
 * plate, and adds corners and border. The fill amount is applied afterwards by choosing a part of
 * the finished painting, so changing it needs no repainting.
 */
#include "platform/scene/Picture.h"

#include "platform/scene/LayoutGroup.h"

#include <QCache>
#include <QDataStream>
#include <QPainter>

namespace fablewick {
namespace {

/// Painted pictures by their look, so that alike plates share pixels and a screen comes back quickly.
QCache<QByteArray, QImage> paintings(qsizetype(24) << 20);

/// Small things are painted twice as fine, which keeps them crisp between two pixels of the screen.
constexpr qreal SmallArea = 160 * 160;

std::uint64_t paintingsMade = 0;

QColor Opaque(QColor color) {
    color.setAlpha(255);
    return color;
}

// Multiplies each colour channel by the tint, so 200 under a tint of 128 becomes 100. Channels can
// only shrink, so they never exceed their alpha, as the premultiplied format requires.
void Tint(QImage& picture, QColor color) {
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb tint = color.rgb();
    auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
    for (QRgb& p : std::span(pixels, picture.sizeInBytes() / sizeof(QRgb)))
        p = qRgba(qRed(p) * qRed(tint) / 255, qGreen(p) * qGreen(tint) / 255, qBlue(p) * qBlue(tint) / 255,
                  qAlpha(p));
}

// In fractions of the whole, y downwards: a quarter filled from the right is x 0.75, width 0.25.
// Any edge not named here counts as the left.
QRectF FilledPart(Qt::Edge from, qreal amount) {
    switch (from) {
    case Qt::RightEdge:
        return {1 - amount, 0, amount, 1};
    case Qt::TopEdge:
        return {0, 0, 1, amount};
    case Qt::BottomEdge:
        return {0, 1 - amount, 1, amount};
    default:
        return {0, 0, amount, 1};
    }
}

} // namespace

Picture::Picture() {
    SetBlocksPointer(true);
}

void Picture::CopyFrom(const Node& source, const CloneParts& parts) {
    Graphic::CopyFrom(source, parts);
    // The cast relies on Node::Clone passing a source of the same class.
    const auto& from = static_cast<const Picture&>(source);
    sprite_ = from.sprite_;
    fit_ = from.fit_;
    slice_ = from.slice_;
    sliceScale_ = from.sliceScale_;
    colorEnd_ = from.colorEnd_;
    radius_ = from.radius_;
    borderWidth_ = from.borderWidth_;
    borderColor_ = from.borderColor_;
    fillAmount_ = from.fillAmount_;
    fillFrom_ = from.fillFrom_;
    drawn_ = from.drawn_;
}

void Picture::SetSprite(const Sprite& sprite) {
    Change(sprite_, sprite);
    // The preferred height follows the sprite's proportions, so another sprite may change it.
    if (FitsHeight())
        InvalidateLayout();
}

void Picture::SetSource(const QString& path) {
    source_ = path;
    SetSprite(Sprite::Builtin(path));
    if (!sprite_ && !path.isEmpty())
        qWarning("There is no built-in sprite \"%s\"", qPrintable(path));
}

void Picture::SetColors(QColor top, QColor bottom) {
    SetColor(top);
    Change(colorEnd_, bottom);
}

void Picture::SetFillAmount(qreal amount) {
    // std::clamp would let NaN through, as from a ratio of 0 to 0, so it is turned into an empty
    // fill first.
    Change(fillAmount_, std::isnan(amount) ? 0.0 : std::clamp(amount, 0.0, 1.0));
}

// A sprite of 200 by 100 at a width of 50 gives 25. The check for an empty size also keeps the
// division from meeting a zero width.
qreal Picture::PreferredHeight() const {
    if (sprite_.Size().isEmpty() || GetComponent<LayoutGroup>())
        return Node::PreferredHeight();
    return Width() * sprite_.Size().height() / sprite_.Size().width();
}

bool Picture::HasLook() const {
    return drawn_ && (sprite_ || Color().isValid() || borderWidth_ > 0);
}

bool Picture::TakesPointerAt(QPointF itemPoint) const {
    return drawn_ && Node::TakesPointerAt(itemPoint);
}

// With Contain, a sprite of 200 by 100 in a node of 100 by 100 gets a frame of 100 by 50, starting
// at y 25.
QRectF Picture::Frame() const {
    QRectF frame = boundingRect();
    if (sprite_ && fit_ == Contain) {
        frame.setSize(QSizeF(sprite_.Size()).scaled(Size(), Qt::KeepAspectRatio));
        frame.moveCenter(boundingRect().center());
    }
    return frame;
}

qreal Picture::PaintingScale(QRectF frame, qreal pixelsPerUnit) const {
    if (!sprite_ && !colorEnd_.isValid() && radius_ <= 0 && borderWidth_ <= 0)
        return 0; // One pixel of a flat colour is as good as any number.
    // At one pixel per unit, a frame of 100 by 100 is below the limit of 25600 and is painted at
    // two.
    if (frame.width() * frame.height() < SmallArea && pixelsPerUnit < 1.5)
        return pixelsPerUnit * 2;
    return pixelsPerUnit;
}

QImage Picture::Painted(QSizeF units, qreal pixelsPerUnit) const {
    const QByteArray key = LookKey(PixelSize(units, pixelsPerUnit));
    if (const QImage* cached = paintings.object(key))
        return *cached;
    ++paintingsMade;
    const QImage pixels = PaintWhole(units, pixelsPerUnit);
    // The cache owns the new image and deletes it at once if it is larger than the whole cache, so
    // the local copy is what gets returned. The cost is in bytes, to match the cache's limit.
    paintings.insert(key, new QImage(pixels), pixels.sizeInBytes());
    return pixels;
}

void Picture::PaintAhead() {
    if (!HasLook() || !window() || Size().isEmpty())
        return;
    // The frame and scale must be found just as in Paint, or the key would differ and the painting
    // would not be found again.
    const QRectF frame = Frame();
    Painted(frame.size(), PaintingScale(frame, PixelsPerUnit()));
}

std::uint64_t Picture::PaintingsMade() {
    return paintingsMade;
}

Graphic::Painting Picture::Paint(qreal pixelsPerUnit) {
    if (!HasLook())
        return {};
    const QRectF frame = Frame();
    const QImage pixels = Painted(frame.size(), PaintingScale(frame, pixelsPerUnit));

    // The same part is needed twice: as fractions of the painting, and scaled to the frame. Half
    // of an 80 by 20 frame, filled from the left, is drawn 40 by 20.
    const QRectF part = FilledPart(fillFrom_, fillAmount_);
    const QRectF target = QTransform::fromScale(frame.width(), frame.height()).mapRect(part);
    return {pixels, target.translated(frame.topLeft()), part};
}

// Whatever changes the pixels must be in the key. The fill and the alpha of a plain colour are
// left out, so a fade reuses one painting; with colorEnd_ the alpha counts, because PlateBrush
// divides by it. Validity is written separately, since an invalid colour has the same rgb as
// black.
QByteArray Picture::LookKey(QSize pixels) const {
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << pixels << Size() << sprite_.Id() << int(fit_) << slice_ << sliceScale_ << Color().isValid()
           << Color().rgb() << colorEnd_ << (colorEnd_.isValid() ? Color().alpha() : 0) << radius_
           << borderWidth_ << borderColor_;
    return key;
}

QImage Picture::PaintWhole(QSizeF units, qreal pixelsPerUnit) const {
    QImage sprite = sprite_ ? PaintSprite(PixelSize(units, pixelsPerUnit), pixelsPerUnit) : QImage();
    if (sprite_ && radius_ <= 0 && borderWidth_ <= 0)
        return sprite;

    QImage canvas = NewCanvas(units, pixelsPerUnit);
    const QRectF whole = canvas.rect();
    // Half the shorter side is the most a corner can take: a radius of 50 on 40 by 100 pixels
    // becomes 20.
    const qreal radius = std::min({radius_ * pixelsPerUnit, whole.width() / 2, whole.height() / 2});
    const qreal border = borderWidth_ * pixelsPerUnit;

    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sprite_ ? QBrush(sprite) : PlateBrush(whole.height()));
    painter.drawRoundedRect(whole, radius, radius);
    if (border > 0) {
        // A pen is centred on its path, so the path is drawn in by half the border to keep the
        // stroke on the canvas. With border 4 and radius 10, it moves in by 2 and its radius is 8.
        const qreal inner = std::max(radius - border / 2, 0.0);
        painter.setPen(QPen(borderColor_, border));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(whole - QMarginsF(border, border, border, border) / 2, inner, inner);
    }
    return canvas;
}

QBrush Picture::PlateBrush(qreal height) const {
    if (!Color().isValid())
        return Qt::NoBrush;
    if (!colorEnd_.isValid())
        return Opaque(Color());
    // The whole node is drawn at the alpha of `color`, so the end can only be as opaque as that, or less.
    QColor end = colorEnd_;
    // Dividing undoes that later alpha: with `color` at 0.5, an end of 0.25 is painted at 0.5,
    // while an end of 0.8 is capped at 1. The floor of 0.001 avoids dividing by zero.
    end.setAlphaF(std::min(1.0f, end.alphaF() / std::max(Color().alphaF(), 0.001f)));
    QLinearGradient shade(0, 0, 0, height);
    shade.setStops({{0, Opaque(Color())}, {1, end}});
    return shade;
}

QImage Picture::PaintSprite(QSize pixels, qreal pixelsPerUnit) const {
    QImage picture;
    if (slice_.size() == 4) {
        picture = PaintSliced(pixels, pixelsPerUnit);
    } else if (fit_ == Cover) {
        // A sliver of a picture would have to be enlarged without bound to cover anything.
        const QSize whole = sprite_.Size().scaled(pixels, Qt::KeepAspectRatioByExpanding);
        // A sprite of 100 by 50 covering 60 by 60 is rendered at 120 by 60, and the middle is cut
        // out from x 30.
        picture = sprite_.Render(whole.expandedTo(pixels).boundedTo(pixels * 8));
        const QSize spare = (picture.size() - pixels) / 2;
        picture = picture.copy({QPoint(spare.width(), spare.height()), pixels});
    } else {
        picture = sprite_.Render(pixels);
    }
    if (!picture.isNull() && Color().isValid() && Opaque(Color()) != Qt::white)
        Tint(picture, Color());
    return picture;
}

QImage Picture::PaintSliced(QSize pixels, qreal pixelsPerUnit) const {
    // The edges shrink together when the node is too small to hold them.
    const qreal scale =
        std::min({sliceScale_ * pixelsPerUnit, pixels.width() / std::max(slice_[0] + slice_[2], 1.0),
                  pixels.height() / std::max(slice_[1] + slice_[3], 1.0)});
    // Rendered at the scale of the edges, so that corners are copied pixel for pixel and only the
    // middle parts stretch.
    const QImage source = sprite_.Render(PixelSize(sprite_.Size(), scale));
    // Four cut lines along one axis; edge 0 pairs with 2 (left, right) and 1 with 3 (top, bottom).
    // Edges of 10 at scale 1 cut a source of 30 at 0, 10, 20, 30 and a target of 100 at 0, 10, 90,
    // 100.
    const auto cuts = [&](int firstEdge, int length) {
        const auto edge = [&](int i) { return std::clamp(slice_[i] * scale, 0.0, qreal(length)); };
        return std::array{0, qRound(edge(firstEdge)), length - qRound(edge(firstEdge + 2)), length};
    };
    const auto fromX = cuts(0, source.width());
    const auto fromY = cuts(1, source.height());
    const auto toX = cuts(0, pixels.width());
    const auto toY = cuts(1, pixels.height());

    QImage canvas = NewCanvas(pixels, 1);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const QRect to(toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]);
            const QRect from(fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]);
            if (!to.isEmpty() && !from.isEmpty())
                painter.drawImage(to, source, from);
        }
    }
    return canvas;
}

// Visibility is not looked at, so pictures on hidden nodes are painted too.
void PaintPicturesAhead(Node& root) {
    if (auto* picture = qobject_cast<Picture*>(&root))
        picture->PaintAhead();
    for (Node* child : root.Children())
        PaintPicturesAhead(*child);
}

} // namespace fablewick
