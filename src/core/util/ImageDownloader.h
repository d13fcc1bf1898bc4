#pragma once

#include "platform/loop/Component.h"

namespace fablewick {

class Http;
class Picture;

/// Loads a picture from a web address into a node. Other players choose these addresses.
class ImageDownloader : public Component {
public:
    static inline QPointer<ImageDownloader> Instanse;

    explicit ImageDownloader(Http& http);

    /// The node stays as it was when the address is empty or yields no picture.
    void Load(Picture& image, const QString& address);

private:
    Http& http_;
};

} // namespace fablewick
