/*
 * Turns four kinds of source (SVG text, encoded bytes, ready pixels, a reader function) into
 * pixels at a requested size. Copies share one constant source, whose size alone may be filled in
 * later. Rendered or decoded pixels are not kept here, so each Render of a source without pixels
 * works from its bytes again.
 */
#include "platform/media/Sprite.h"

#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace fablewick {

/// One of `svg`, `encoded`, `pixels` and `read` is set.
struct Sprite::Source {
    /// Invalid while a picture that is read when shown has not been measured.
    mutable QSize size;
    QByteArray svg;
    QByteArray encoded;
    QImage pixels;
    std::function<Result<QByteArray>()> read;
    quint64 id = 0;

    // A failed read becomes empty bytes, which the measuring and decoding then refuse like a
    // damaged picture.
    QByteArray Encoded() const { return read ? read().ValueOr({}) : encoded; }
};

Sprite::Sprite(Source source) {
    static quint64 lastId = 0;
    source.id = ++lastId;
    // A source without an area gives the empty sprite, unless it has a reader: its size is still
    // unknown here.
    if (!source.size.isEmpty() || source.read)
        source_ = std::make_shared<const Source>(std::move(source));
}

Sprite::Sprite(const QImage& picture) : Sprite(Source{.size = picture.size(), .pixels = picture}) {}

Sprite Sprite::Builtin(const QString& path) {
    static QHash<QString, Sprite> loaded;
    if (const auto found = loaded.constFind(path); found != loaded.cend())
        return *found;
    const auto svg = ReadFile(":/art/" + path + ".svg");
    if (!svg)
        return {};
    // Only a successful read is stored, so a path that failed is tried again at the next call.
    return loaded[path] = Sprite(Source{.size = QSvgRenderer(*svg).defaultSize(), .svg = *svg});
}

Result<Sprite> Sprite::Lazy(QByteArray bytes) {
    const auto size = MeasurePicture(bytes);
    if (!size)
        return size.Failure();
    return Sprite(Source{.size = *size, .encoded = std::move(bytes)});
}

Result<Sprite> Sprite::Decode(QByteArray bytes) {
    // The decoded pixels serve only as proof and are dropped; the sprite keeps the encoded bytes.
    if (const auto picture = DecodePicture(bytes); !picture)
        return picture.Failure();
    return Lazy(std::move(bytes));
}

Sprite Sprite::WhenShown(std::function<Result<QByteArray>()> read) {
    return read ? Sprite(Source{.read = std::move(read)}) : Sprite();
}

QSize Sprite::Size() const {
    if (!source_)
        return {0, 0};
    // A default QSize is -1 by -1 and so invalid, while the 0 by 0 stored after a failure is
    // valid. A damaged picture is therefore measured once, not at every call.
    if (!source_->size.isValid())
        source_->size = MeasurePicture(source_->Encoded()).ValueOr({0, 0});
    return source_->size;
}

quint64 Sprite::Id() const {
    return source_ ? source_->id : 0;
}

QImage Sprite::Render(QSize pixels) const {
    if (!source_ || pixels.isEmpty())
        return {};
    if (!source_->svg.isEmpty()) {
        QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QSvgRenderer(source_->svg).render(&painter);
        return picture;
    }
    const QImage whole =
        source_->pixels.isNull() ? DecodePicture(source_->Encoded()).ValueOr({}) : source_->pixels;
    return whole.isNull() ? whole : whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace fablewick
