#pragma once

#include "platform/base/Callback.h"

#include <QImage>

namespace fablewick {

struct CropOptions {
    /// The selection's width divided by its height.
    double aspect = 1;
    bool oval = false;
};

/// The phone's gallery, camera and picture cropper. Each answers once, on a later frame.
class PicturePicker {
public:
    enum class Source { Gallery, Camera };

    virtual ~PicturePicker() = default;

    /// Answers with the file's path, which is empty when the player cancelled.
    virtual void Pick(Source source, Callback<QString> onPicked) = 0;
    /// Answers with the selected pixels, which are null when the player cancelled.
    virtual void Crop(const QImage& picture, CropOptions options, Callback<QImage> onCropped) = 0;
};

} // namespace fablewick
