#pragma once

#include "platform/loop/Component.h"
#include "platform/media/Sprite.h"

namespace fablewick {
class PicturePicker;
}

namespace fablewick::chat {

class LoadingView;
class Tost;

/// Lets the player pick a picture from the phone's gallery. The callback runs only when there is one:
/// bind it to its owner.
class ImageFromGalery : public Component {
public:
    static constexpr QSize PosterSize{960, 1600};
    static constexpr QSize MessageSize{1120, 1600};
    static constexpr QSize CharacterSize{240, 240};

    ImageFromGalery(PicturePicker& picker, LoadingView& loading, Tost& toast)
        : picker_(picker), loading_(loading), toast_(toast) {}

    /// The player crops the picture, and it comes at exactly that size.
    void GetImage(QSize size, Callback<Sprite> callback);
    /// The picture comes as it is.
    void GetImage(Callback<Sprite> callback) { GetImage({}, std::move(callback)); }

private:
    void Crop(const QImage& picture, QSize size, Callback<Sprite> callback);

    PicturePicker& picker_;
    LoadingView& loading_;
    Tost& toast_;
};

} // namespace fablewick::chat
