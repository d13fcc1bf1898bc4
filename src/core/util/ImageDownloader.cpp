#include "core/util/ImageDownloader.h"

#include "core/log/OwnDebug.h"
#include "platform/base/Format.h"
#include "platform/media/Pictures.h"
#include "platform/net/Http.h"
#include "platform/scene/Picture.h"

namespace fablewick {
namespace {

/// A profile picture is some tens of kilobytes.
constexpr qint64 LargestPicture = 2 << 20;
/// A photo is shown at most some hundred pixels wide, and a list may name a thousand of them: each is kept
/// at this size, and only so many are on their way at once.
constexpr int LongestSide = 256;
constexpr int MostAtOnce = 4;
/// Far above a network's profile photo. Decoding one of these takes some 13 ms, so that the few that
/// arrive together keep within a frame, where a PNG of 100 KB could take 0.4 s with 32 million pixels.
constexpr qint64 MostPixels = 1024 * 1024;
/// Which address the node waits for.
constexpr auto AwaitedProperty = "fablewickAwaitedPicture";

bool Awaits(const QPointer<Picture>& image, const QString& address) {
    return image && image->property(AwaitedProperty).toString() == address;
}

Result<Sprite> Shrunk(const Result<QByteArray>& bytes) {
    if (!bytes)
        return bytes.Failure();
    const Result<QSize> size = MeasurePicture(*bytes);
    if (!size)
        return size.Failure();
    if (qint64(size->width()) * size->height() > MostPixels)
        return Error{Format("A photo of {0} by {1} pixels is larger than one is shown", size->width(),
                            size->height())};
    const Result<QImage> picture = DecodePicture(*bytes);
    if (!picture)
        return picture.Failure();
    if (std::max(picture->width(), picture->height()) <= LongestSide)
        return Sprite(*picture);
    return Sprite(picture->scaled(LongestSide, LongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

ImageDownloader::ImageDownloader(Http& http, QList<QUrl> ourServers)
    : http_(http), ourServers_(std::move(ourServers)) {
    if (!Instanse)
        Instanse = this;
}

void ImageDownloader::Load(Picture& image, const QString& address) {
    if (!address.isEmpty() && image.property(AwaitedProperty).toString() == address)
        return;
    image.SetSource(image.property("source").toString());
    image.setProperty(AwaitedProperty, address);
    if (address.isEmpty())
        return;
    waiting_.push_back({&image, address});
    Next();
}

void ImageDownloader::Next() {
    while (underWay_ < MostAtOnce && !waiting_.empty()) {
        Awaited next = std::move(waiting_.front());
        waiting_.pop_front();
        if (!Awaits(next.image, next.address))
            continue;
        ++underWay_;
        http_.Get(this,
                  {.address = next.address, .maximumBytes = LargestPicture, .publicOrOneOf = ourServers_},
                  [this, next](const Result<QByteArray>& bytes) {
                      --underWay_;
                      if (Awaits(next.image, next.address)) {
                          if (const Result<Sprite> sprite = Shrunk(bytes))
                              next.image->SetSprite(*sprite);
                          else
                              OwnDebug::LogError("The download gave no picture: " + sprite.Message());
                      }
                      Next();
                  });
    }
}

} // namespace fablewick
