#include "platform/media/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace fablewick {
namespace {

/// Room for a phone camera's photograph, and no more.
constexpr qint64 MostPixels = 32'000'000;
constexpr int LongestSide = 16'384;

/// The format by its signature, so that no other decoder ever sees outside data.
QByteArray FormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG"))
        return "png";
    return bytes.startsWith("\xFF\xD8\xFF") ? "jpeg" : "";
}

QByteArray Encode(const QImage& picture, const char* format, int quality) {
    QBuffer buffer;
    picture.save(&buffer, format, quality);
    return buffer.data();
}

} // namespace

Result<QSize> MeasurePicture(const QByteArray& bytes) {
    if (FormatOf(bytes).isEmpty())
        return Error{"Not a PNG or JPEG picture"};
    QBuffer buffer;
    buffer.setData(bytes);
    const QImageReader reader(&buffer, FormatOf(bytes));
    const QSize size = reader.size();
    if (size.isEmpty())
        return Error{"The picture is damaged"};
    if (qint64(size.width()) * size.height() > MostPixels ||
        std::max(size.width(), size.height()) > LongestSide)
        return Error{"The picture is too large"};
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed()
                                                                                     : size;
}

Result<QImage> DecodePicture(const QByteArray& bytes) {
    if (const auto size = MeasurePicture(bytes); !size)
        return size.Failure();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, FormatOf(bytes));
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return Error{"The picture is damaged"};
    return picture;
}

QByteArray EncodeJpeg(const QImage& picture, int quality) {
    if (!picture.hasAlphaChannel())
        return Encode(picture, "jpeg", quality);
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture);
    return Encode(opaque, "jpeg", quality);
}

QByteArray EncodePng(const QImage& picture) {
    return Encode(picture, "png", -1);
}

} // namespace fablewick
