/*
 * Lets the player choose a part of a picture under a fixed frame. The state is a centre in picture
 * pixels and a zoom: Zoom and Drag change it, Refresh brings it back into bounds and moves the
 * photo to match, and Selection turns it into the rectangle that Confirm copies. Confirm and
 * Cancel both end in Answer, which gives up the picture and the callback.
 */
#include "app/standins/Cropper.h"

namespace fablewick {
namespace {

constexpr double MaxZoom = 5;
constexpr double WheelUnitsPerDoubling = 400;

} // namespace

void Cropper::Show(const QImage& picture, CropOptions options, Callback<QImage> onCropped) {
    const QSizeF shape(options.aspect, 1);
    picture_ = picture;
    widest_ = shape.scaled(picture.size(), Qt::KeepAspectRatio);
    zoom_ = 1;
    centre_ = QRectF(picture.rect()).center();
    onCropped_ = std::move(onCropped);

    view_.Show();
    view_.Part("Frame").SetSize(shape.scaled(view_.Part("Room").Size(), Qt::KeepAspectRatio));
    view_.Part("Oval").SetActive(options.oval);
    auto& photo = view_.Part<Picture>("Photo");
    photo.SetSprite(Sprite(picture));
    // Sized at zoom 1, since Refresh scales the node afterwards. UnitsPerPixel reads the frame's
    // width, so the frame must have its size by now.
    photo.SetSize(picture.size().toSizeF() * UnitsPerPixel());
    // The view is used again, and without this each Show would add another set of handlers.
    photo.RemoveListeners(this);
    photo.On(Pointer::Drag, this, [this](const PointerEvent& event) { Drag(event.delta); });
    photo.On(Pointer::Pinch, this, [this](const PointerEvent& event) { Zoom(event.zoom); });
    photo.On(Pointer::Wheel, this, [this](const PointerEvent& event) {
        Zoom(std::exp2(-event.delta.y() / WheelUnitsPerDoubling));
    });
    Refresh();
}

QRectF Cropper::Selection() const {
    QRectF selection({}, widest_ / zoom_);
    selection.moveCenter(centre_);
    return selection;
}

double Cropper::UnitsPerPixel() const {
    return view_.Part("Frame").Width() * zoom_ / widest_.width();
}

void Cropper::Zoom(double factor) {
    zoom_ = std::clamp(zoom_ * factor, 1.0, MaxZoom);
    Refresh();
}

void Cropper::Drag(QPointF delta) {
    centre_ -= QPointF(delta.x(), -delta.y()) / UnitsPerPixel();
    Refresh();
}

void Cropper::Refresh() {
    const QPointF middle = QRectF(picture_.rect()).center();
    // How far the centre may leave the middle: a 4000x3000 picture in a square frame allows 500 by
    // 0 pixels at zoom 1, and 1250 by 750 at zoom 2. Rounding could give a negative slack, for
    // which std::clamp is undefined.
    const QSizeF slack = ((picture_.size() - widest_ / zoom_) / 2).expandedTo({0, 0});
    const QPointF offset(std::clamp(centre_.x() - middle.x(), -slack.width(), slack.width()),
                         std::clamp(centre_.y() - middle.y(), -slack.height(), slack.height()));
    centre_ = middle + offset;

    Node& photo = view_.Part("Photo");
    photo.SetScale(zoom_);
    photo.SetAnchoredPosition(QPointF(-offset.x(), offset.y()) * UnitsPerPixel());
}

void Cropper::Answer(const QImage& cropped) {
    view_.Hide();
    view_.Part<Picture>("Photo").SetSprite({});
    picture_ = {};
    After(0, [onCropped = std::exchange(onCropped_, {}), cropped] { Run(onCropped, cropped); });
}

} // namespace fablewick
