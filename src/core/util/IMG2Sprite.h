#pragma once

#include "platform/loop/Component.h"
#include "platform/media/Sprite.h"

namespace fablewick {

class Picture;
class PicturePicker;

/// Turns picture files and bytes into sprites and back, and takes a cropped camera picture.
class IMG2Sprite : public Component {
public:
    static inline QPointer<IMG2Sprite> Instance;

    /// The picker is the phone's camera and cropper.
    explicit IMG2Sprite(PicturePicker& picker);

    /// Null, with a log line, when the file is missing or is no PNG or JPEG picture.
    static QImage LoadTexture(const QString& path);
    static QImage LoadTexture(const QByteArray& bytes);
    static Sprite LoadNewSprite(const QString& path) { return Sprite(LoadTexture(path)); }
    static Sprite LoadNewSprite(const QByteArray& bytes) { return Sprite(LoadTexture(bytes)); }

    static Status SaveSprite(const Sprite& sprite, const QString& path) {
        return SaveTexture(sprite.Image(), path);
    }
    static Status SaveTexture(const QImage& texture, const QString& path);

    /// The node keeps its picture unless one is taken and its crop confirmed.
    void CameraTakePicture(Picture& image);

private:
    PicturePicker& picker_;
};

} // namespace fablewick
