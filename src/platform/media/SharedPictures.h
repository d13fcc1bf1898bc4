#pragma once

#include "platform/media/Sprite.h"
#include "platform/net/Http.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <vector>

namespace fablewick {

/// Pictures fetched by address, each once however many ask for it: whoever asks while it is on its way
/// shares the request, and whoever asks while anything still holds the picture gets that picture. A list
/// of a thousand rows by four writers fetches four pictures.
class SharedPictures : public QObject {
public:
    /// Turns a body into the picture that every asker gets.
    using Decode = std::function<Result<Sprite>(const QByteArray& body)>;

    SharedPictures(Http& http, Decode decode) : http_(http), decode_(std::move(decode)) {}

    /// Answers within the call when the picture is held, else on a later turn of the loop; nothing when the
    /// owner is gone by then. The request's progress is not told.
    void Get(const QObject* owner, const HttpRequest& request, Callback<Result<Sprite>> onEnd);

private:
    struct Asker {
        QPointer<const QObject> owner;
        Callback<Result<Sprite>> onEnd;
    };
    /// The address and the identity that it was asked with.
    using Key = std::pair<QString, QByteArray>;

    void End(const Key& key, const Result<QByteArray>& body);

    Http& http_;
    Decode decode_;
    std::map<Key, std::vector<Asker>> underWay_;
    std::map<Key, Sprite::Weak> held_;
};

} // namespace fablewick
