/*
 * Keeps a node's look as an image and gives it to the scene graph as a texture. Repaint, a new
 * size or a return to view leads to update(), after which Qt calls updatePaintNode; that asks the
 * subclass's Paint for pixels at the resolution from PixelsPerUnit and passes them to a PaintNode.
 * A repaint asked for while hidden waits in repaintDue_. The same pass works out whether the
 * picture hides what lies behind it, which IsOpaque then reports.
 */
#include "platform/scene/Graphic.h"

#include "platform/base/Numbers.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace fablewick {
namespace {

constexpr int LongestTextureSide = 4096;

/// Shows one picture at one opacity.
class PaintNode : public QSGOpacityNode {
public:
    explicit PaintNode(QQuickWindow& window) : window_(window), image_(window.createImageNode()) {
        // The image node deletes its old texture when it is given a new one.
        image_->setOwnsTexture(true);
        image_->setFiltering(QSGTexture::Linear);
    }

    void Show(const QImage& pixels, QRectF target, QRectF part) {
        // The cache key changes with the image's content, so a Paint that returns the same image
        // again costs no new upload.
        if (std::exchange(shownKey_, pixels.cacheKey()) != pixels.cacheKey())
            image_->setTexture(window_.createTextureFromImage(pixels, QQuickWindow::TextureCanUseAtlas));
        image_->setRect(target);
        // The scene graph wants the part in pixels: (0.5, 0, 0.5, 1) of a 200 by 100 image becomes
        // (100, 0, 100, 100).
        image_->setSourceRect(QTransform::fromScale(pixels.width(), pixels.height()).mapRect(part));
        if (!image_->parent())
            appendChildNode(image_);
    }

private:
    QQuickWindow& window_;
    QSGImageNode* image_;
    qint64 shownKey_ = 0;
};

bool EveryPixelOpaque(const QImage& pixels) {
    if (!pixels.hasAlphaChannel())
        return true;
    // The scan below reads 32-bit QRgb values, which only these formats with alpha hold here.
    // Others count as not opaque, which merely forgoes hiding what is behind.
    if (pixels.format() != QImage::Format_ARGB32 && pixels.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (!std::all_of(line, line + pixels.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

} // namespace

Graphic::Graphic() {
    setFlag(ItemHasContents);
}

void Graphic::CopyFrom(const Node& source, const CloneParts& parts) {
    Node::CopyFrom(source, parts);
    color_ = static_cast<const Graphic&>(source).color_;
}

void Graphic::Repaint() {
    if (isVisible())
        update();
    else
        repaintDue_ = true;
}

QSize Graphic::PixelSize(QSizeF units, qreal pixelsPerUnit) {
    const auto side = [&](qreal length) {
        // At least one pixel, so that the image is never null, and at most the texture limit: 3000
        // units at 2 pixels each give 4096, not 6000.
        return std::clamp(RoundToInt(length * pixelsPerUnit), 1, LongestTextureSide);
    };
    return {side(units.width()), side(units.height())};
}

QImage Graphic::NewCanvas(QSizeF units, qreal pixelsPerUnit) {
    QImage canvas(PixelSize(units, pixelsPerUnit), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    if (change != ItemVisibleHasChanged)
        return;
    // What is hidden gives its pixels back; what is only covered keeps them for when it comes out again.
    if (data.boolValue ? !painted_ || std::exchange(repaintDue_, false) : !IsCovered())
        update();
}

void Graphic::geometryChange(const QRectF& now, const QRectF& before) {
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        Repaint();
}

qreal Graphic::PixelsPerUnit() const {
    // A shrunk ancestor may be about to grow again, so only enlargements count, and in coarse steps.
    qreal enlargement = 1;
    const Node* node = this;
    for (; node->Parent(); node = node->Parent())
        enlargement *= std::max({1.0, std::abs(node->LocalScale().x()), std::abs(node->LocalScale().y())});
    // The loop stops at the topmost node, whose scale counts as it is, even below 1. An
    // enlargement of 1.2 is rounded to 1.25; with a top scale of 0.5 and a device ratio of 2 the
    // result is 1.25.
    return std::round(enlargement * 4) / 4 * node->LocalScale().x() * window()->effectiveDevicePixelRatio();
}

QSGNode* Graphic::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const Painting painting = isVisible() && !Size().isEmpty() ? Paint(PixelsPerUnit()) : Painting{};
    // The stage judges what this hides before it draws, so a change in that needs another frame.
    if (const bool hides = Hides(painting); std::exchange(opaque_, hides) != hides)
        update();
    repaintDue_ = false;
    painted_ = !painting.pixels.isNull() && !painting.target.isEmpty();
    // A hidden or empty node drops its scene node here, and the texture with it.
    if (!painted_) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<PaintNode*>(old) : new PaintNode(*window());
    node->setOpacity(color_.isValid() ? color_.alphaF() : 1);
    node->Show(painting.pixels, painting.target, painting.part);
    return node;
}

bool Graphic::Hides(const Painting& painting) {
    // Only a large picture can hide a screen, and small ones are many: they are not looked at.
    const QImage& pixels = painting.pixels;
    const QRectF onScreen = mapRectToScene(painting.target);
    // Judged from a quarter of the window's area upwards: in a window of 1000 by 2000, 500 by 1000
    // is just enough.
    if (pixels.isNull() || onScreen.width() * onScreen.height() * 4 < window()->width() * window()->height())
        return false;
    // The target may fall half a unit short at each edge and still count as covering the node.
    const QRectF inner = boundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
    if ((color_.isValid() && color_.alpha() < 255) || !painting.target.contains(inner) ||
        painting.part != QRectF(0, 0, 1, 1))
        return false;
    // Scanning every pixel is slow, so the verdict is kept until the image changes.
    if (std::exchange(pixelsJudged_, pixels.cacheKey()) != pixels.cacheKey())
        pixelsOpaque_ = EveryPixelOpaque(pixels);
    return pixelsOpaque_;
}

} // namespace fablewick
