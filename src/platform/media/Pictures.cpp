#include "platform/media/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QScopeGuard>

#include <array>
#include <optional>

#include <zlib.h>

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

quint32 BigEndian(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

/// The bytes that a PNG's image data inflates to when it holds its pixels and nothing more: a filter byte
/// and the packed samples of each row, of each of the seven passes when it is interlaced.
std::optional<qint64> RawBytes(const QByteArray& header) {
    const quint32 width = BigEndian(header.constData());
    const quint32 height = BigEndian(header.constData() + 4);
    const int depth = header[8];
    const int colour = header[9];
    const int channels = colour == 0 || colour == 3 ? 1
                         : colour == 2              ? 3
                         : colour == 4              ? 2
                         : colour == 6              ? 4
                                                    : 0;
    if (channels == 0 || depth < 1 || depth > 16)
        return std::nullopt;
    const auto pass = [&](qint64 w, qint64 h) {
        return w == 0 ? 0 : h * (1 + (w * channels * depth + 7) / 8);
    };
    if (header[12] == 0)
        return pass(width, height);
    // Where each pass starts and how far apart its pixels lie, across and down.
    constexpr int Passes[7][4] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                                  {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
    qint64 bytes = 0;
    for (const auto& [x, dx, y, dy] : Passes)
        bytes += pass((qint64(width) - x + dx - 1) / dx, (qint64(height) - y + dy - 1) / dy);
    return bytes;
}

/// A PNG's image data may inflate to far more than its pixels: the decoder inflates all of it, and
/// a picture of 100 by 100 pixels in 2 MB took seconds. It is inflated here up to what the pixels need.
Status CheckImageData(const QByteArray& bytes) {
    constexpr qsizetype Signature = 8;
    std::optional<qint64> expected;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return Error{"The picture is damaged"};
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    std::array<Bytef, 64 * 1024> scratch{};
    qint64 inflated = 0;
    for (qsizetype at = Signature; at + 12 <= bytes.size();) {
        const qint64 length = BigEndian(bytes.constData() + at);
        const QByteArrayView type(bytes.constData() + at + 4, 4);
        const qsizetype data = at + 8;
        if (length > bytes.size() - data - 4)
            break;
        if (type == "IHDR" && length >= 13)
            expected = RawBytes(bytes.mid(data, 13));
        if (type == "IDAT" && expected) {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData() + data));
            stream.avail_in = uInt(length);
            while (stream.avail_in > 0) {
                stream.next_out = scratch.data();
                stream.avail_out = uInt(scratch.size());
                const int result = inflate(&stream, Z_NO_FLUSH);
                inflated += qint64(scratch.size() - stream.avail_out);
                if (inflated > *expected)
                    return Error{"The picture holds more image data than its pixels"};
                if (result == Z_STREAM_END)
                    break;
                if (result != Z_OK)
                    return Error{"The picture is damaged"};
            }
        }
        if (type == "IEND")
            break;
        at = data + length + 4;
    }
    return {};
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
    if (const Status data = FormatOf(bytes) == "png" ? CheckImageData(bytes) : Status(); !data)
        return data.Failure();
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
