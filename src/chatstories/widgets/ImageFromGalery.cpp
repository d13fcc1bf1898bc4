/*
 * Picks a gallery picture, then hands it over whole or has the player crop it and scales the crop
 * to the asked size. The loading view covers the wait for the picker.
 */
#include "chatstories/widgets/ImageFromGalery.h"

#include "chatstories/widgets/Overlays.h"
#include "core/texts/Localiz.h"
#include "core/util/Extensions.h"
#include "core/util/IMG2Sprite.h"
#include "platform/services/PicturePicker.h"

namespace fablewick::chat {

void ImageFromGalery::GetImage(QSize size, Callback<Sprite> callback) {
    const auto load = [this, size, callback](const QString& path) {
        loading_.Hide(this);
        if (path.isEmpty())
            return;
        const QImage picture = IMG2Sprite::LoadTexture(path);
        if (picture.isNull())
            toast_.Show(Localiz::G("chat_not_a_picture"));
        else if (size.isEmpty())
            Run(callback, Sprite(picture));
        else
            Crop(picture, size, callback);
    };
    loading_.Show(this);
    picker_.Pick(PicturePicker::Source::Gallery, Bind(this, load));
}

void ImageFromGalery::Crop(const QImage& picture, QSize size, Callback<Sprite> callback) {
    const auto resize = [size, callback](const QImage& cropped) {
        if (!cropped.isNull())
            Run(callback, Sprite(Extensions::CreateReadableTexture(
                              cropped.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
    };
    // PosterSize, 960 by 1600, gives an aspect of 0.6. A null crop ends quietly, with no callback.
    picker_.Crop(picture, {.aspect = double(size.width()) / size.height()}, resize);
}

} // namespace fablewick::chat
