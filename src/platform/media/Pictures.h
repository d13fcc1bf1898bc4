#pragma once

#include "platform/base/Result.h"

#include <QImage>

namespace fablewick {

/// The size of a PNG or JPEG picture, from its header alone. Refuses absurdly large ones.
Result<QSize> MeasurePicture(const QByteArray& bytes);

/// Decodes PNG or JPEG, turned upright. Refuses every other format and absurdly large pictures.
Result<QImage> DecodePicture(const QByteArray& bytes);

/// Transparent parts come out white.
QByteArray EncodeJpeg(const QImage& picture, int quality = 75);
QByteArray EncodePng(const QImage& picture);

} // namespace fablewick
