/*
 * Answers from a weak cache, joins a fetch under way or starts one, in that order. End then
 * decodes the body once and hands the same result, picture or failure, to each asker whose owner
 * still lives.
 */
#include "platform/media/SharedPictures.h"

namespace fablewick {

void SharedPictures::Get(const QObject* owner, const HttpRequest& request, Callback<Result<Sprite>> onEnd) {
    const Key key{request.address, request.authorization};
    if (const auto held = held_.find(key); held != held_.end()) {
        if (const Sprite picture = held->second.Lock())
            return onEnd(picture);
        held_.erase(held);
    }
    auto [waiting, first] = underWay_.try_emplace(key);
    waiting->second.push_back({owner, std::move(onEnd)});
    if (!first)
        return;
    HttpRequest shared = request;
    shared.onProgress = {};
    // This object is the owner, so that the end of one asker does not cancel the fetch for the
    // others.
    http_.Get(this, std::move(shared), [this, key](const Result<QByteArray>& body) { End(key, body); });
}

void SharedPictures::End(const Key& key, const Result<QByteArray>& body) {
    const auto waiting = underWay_.find(key);
    if (waiting == underWay_.end())
        return;
    // Taken out of the map before any callback runs, since a callback may call Get for the same
    // key.
    const std::vector<Asker> askers = std::move(waiting->second);
    underWay_.erase(waiting);
    // This local result keeps the picture alive through the clean-up below and until the askers
    // are told.
    const Result<Sprite> picture = body ? decode_(*body) : body.Failure();
    if (picture)
        held_[key] = Sprite::Weak(*picture);
    // What nobody holds any more is forgotten as the next picture comes.
    std::erase_if(held_, [](const auto& entry) { return !entry.second.Lock(); });
    for (const Asker& asker : askers) {
        if (asker.owner)
            asker.onEnd(picture);
    }
}

} // namespace fablewick
