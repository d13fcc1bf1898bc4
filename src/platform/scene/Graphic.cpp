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
        image_->setOwnsTexture(true);
        image_->setFiltering(QSGTexture::Linear);
    }

    void Show(const QImage& pixels, QRectF target, QRectF part) {
        if (std::exchange(shownKey_, pixels.cacheKey()) != pixels.cacheKey())
            image_->setTexture(window_.createTextureFromImage(pixels, QQuickWindow::TextureCanUseAtlas));
        image_->setRect(target);
        image_->setSourceRect(QTransform::fromScale(pixels.width(), pixels.height()).mapRect(part));
        if (!image_->parent())
            appendChildNode(image_);
    }

private:
    QQuickWindow& window_;
    QSGImageNode* image_;
    qint64 shownKey_ = 0;
};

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
}

QSize Graphic::PixelSize(QSizeF units, qreal pixelsPerUnit) {
    const auto side = [&](qreal length) {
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
    // What is hidden gives its pixels back.
    if (change == ItemVisibleHasChanged)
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
    return std::round(enlargement * 4) / 4 * node->LocalScale().x() * window()->effectiveDevicePixelRatio();
}

QSGNode* Graphic::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const Painting painting = isVisible() && !Size().isEmpty() ? Paint(PixelsPerUnit()) : Painting{};
    if (painting.pixels.isNull() || painting.target.isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<PaintNode*>(old) : new PaintNode(*window());
    node->setOpacity(color_.isValid() ? color_.alphaF() : 1);
    node->Show(painting.pixels, painting.target, painting.part);
    return node;
}

} // namespace fablewick
