#include "core/util/ImageDownloader.h"

#include "core/log/OwnDebug.h"
#include "platform/net/Http.h"
#include "platform/scene/Picture.h"

namespace fablewick {
namespace {

constexpr qint64 LargestPicture = 16 << 20;

}

ImageDownloader::ImageDownloader(Http& http) : http_(http) {
    if (!Instanse)
        Instanse = this;
}

void ImageDownloader::Load(Picture& image, const QString& address) {
    if (address.isEmpty())
        return;
    const auto show = [&image](const Result<QByteArray>& bytes) {
        const Result<Sprite> sprite = bytes ? Sprite::Decode(*bytes) : bytes.Failure();
        if (sprite)
            image.SetSprite(*sprite);
        else
            OwnDebug::LogError("The download gave no picture: " + sprite.Message());
    };
    http_.Get(this, {.address = address, .maximumBytes = LargestPicture}, Bind(&image, show));
}

} // namespace fablewick
