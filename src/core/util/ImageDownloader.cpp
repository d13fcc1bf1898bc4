#include "core/util/ImageDownloader.h"

#include "core/log/OwnDebug.h"
#include "platform/net/Http.h"
#include "platform/scene/Picture.h"

namespace fablewick {
namespace {

/// A profile picture is some tens of kilobytes.
constexpr qint64 LargestPicture = 2 << 20;
/// Which address the node waits for.
constexpr auto AwaitedProperty = "fablewickAwaitedPicture";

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
    const auto show = [&image, address](const Result<QByteArray>& bytes) {
        if (image.property(AwaitedProperty).toString() != address)
            return;
        const Result<Sprite> sprite = bytes ? Sprite::Decode(*bytes) : bytes.Failure();
        if (sprite)
            image.SetSprite(*sprite);
        else
            OwnDebug::LogError("The download gave no picture: " + sprite.Message());
    };
    http_.Get(this, {.address = address, .maximumBytes = LargestPicture, .publicOrOneOf = ourServers_},
              Bind(&image, show));
}

} // namespace fablewick
