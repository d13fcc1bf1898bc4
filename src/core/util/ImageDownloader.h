#pragma once

#include "platform/loop/Component.h"

#include <QPointer>
#include <QUrl>

#include <deque>

namespace fablewick {

class Http;
class Picture;

/// Loads a picture from a web address into a node. Other players choose these addresses, so they are
/// fetched only from public hosts and from our own servers, only up to a size, a few at a time, and kept
/// no larger than a photo is shown.
class ImageDownloader : public Component {
public:
    static inline QPointer<ImageDownloader> Instanse;

    /// Their hosts and ports are ours.
    ImageDownloader(Http& http, QList<QUrl> ourServers);

    /// The node shows its own picture until the download has given another: for good when the address
    /// is empty or yields no picture. A later call for the same node wins over an earlier one.
    void Load(Picture& image, const QString& address);

private:
    struct Awaited {
        QPointer<Picture> image;
        QString address;
    };

    void Next();

    Http& http_;
    QList<QUrl> ourServers_;
    /// In the order asked for. A node that is gone or waits for another address is passed over.
    std::deque<Awaited> waiting_;
    int underWay_ = 0;
};

} // namespace fablewick
