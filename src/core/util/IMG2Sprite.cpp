/*
 * Decodes and writes pictures, and runs the camera flow as a chain: pick a photo, decode it, crop
 * it, then put the result on the node. Each later step is a callback handed to the step before it.
 */
#include "core/util/IMG2Sprite.h"

#include "core/log/OwnDebug.h"
#include "platform/media/Pictures.h"
#include "platform/scene/Picture.h"
#include "platform/services/PicturePicker.h"
#include "platform/storage/Files.h"

namespace fablewick {

IMG2Sprite::IMG2Sprite(PicturePicker& picker) : picker_(picker) {
    if (!Instance)
        Instance = this;
}

QImage IMG2Sprite::LoadTexture(const QString& path) {
    // An unreadable file becomes empty bytes, so it ends in the same log line and null image as a
    // damaged one.
    return LoadTexture(ReadFile(path).ValueOr({}));
}

QImage IMG2Sprite::LoadTexture(const QByteArray& bytes) {
    const auto texture = DecodePicture(bytes);
    if (!texture)
        OwnDebug::LogError("Can't load texture");
    return texture.ValueOr({});
}

Status IMG2Sprite::SaveTexture(const QImage& texture, const QString& path) {
    OwnDebug::Log("SaveTexture as: " + path);
    // Returning before the write leaves a file already at that path as it was.
    if (texture.isNull())
        return Error{"There is no picture to save"};
    return WriteFile(path, EncodeJpeg(texture, 75));
}

void IMG2Sprite::CameraTakePicture(Picture& image) {
    const auto show = [&image](const QImage& cropped) {
        if (!cropped.isNull())
            image.SetSprite(Sprite(cropped));
    };
    // Holds show by value, since a reference to that local would dangle if the picker calls back
    // after this method has returned.
    const auto crop = [this, show = Bind(&image, show)](const QString& path) {
        if (path.isEmpty())
            return;
        OwnDebug::Log("Path: " + path);
        if (const auto texture = DecodePicture(ReadFile(path).ValueOr({})))
            picker_.Crop(*texture, {.oval = true}, show);
        else
            OwnDebug::Log("Couldn't load texture from " + path);
    };
    picker_.Pick(PicturePicker::Source::Camera, Bind(this, crop));
}

} // namespace fablewick
