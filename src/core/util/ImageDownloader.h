#pragma once

#include "platform/loop/Component.h"

#include <QUrl>

namespace fablewick {

class Http;
class Picture;

/// Loads a picture from a web address into a node. Other players choose these addresses, so they are
/// fetched only from public hosts and from our own servers, and only up to a size.
class ImageDownloader : public Component {
public:
    static inline QPointer<ImageDownloader> Instanse;

    /// Their hosts and ports are ours.
    ImageDownloader(Http& http, QList<QUrl> ourServers);

    /// The node shows its own picture until the download has given another: for good when the address
    /// is empty or yields no picture. A later call for the same node wins over an earlier one.
    void Load(Picture& image, const QString& address);

private:
    Http& http_;
    QList<QUrl> ourServers_;
};

} // namespace fablewick
