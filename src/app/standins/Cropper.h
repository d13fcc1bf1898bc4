#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"
#include "platform/services/PicturePicker.h"

namespace fablewick {

/// A frame of fixed shape, in which the player drags and zooms a picture. The picture always fills it.
class Cropper : public Component {
    Q_OBJECT

public:
    void Show(const QImage& picture, CropOptions options, Callback<QImage> onCropped);

    Q_INVOKABLE void Zoom(double factor);
    Q_INVOKABLE void Confirm() { Answer(picture_.copy(Selection().toAlignedRect() & picture_.rect())); }
    Q_INVOKABLE void Cancel() { Answer({}); }

private:
    /// In the picture's pixels.
    QRectF Selection() const;
    double UnitsPerPixel() const;
    void Drag(QPointF delta);
    void Refresh();
    void Answer(const QImage& cropped);

    View view_{"Cropper", Layer::Phone, this};
    QImage picture_;
    /// The largest selection that the picture holds, and by how much the present one is smaller.
    QSizeF widest_;
    double zoom_ = 1;
    QPointF centre_;
    Callback<QImage> onCropped_;
};

} // namespace fablewick
