#pragma once

#include "chatstories/reading/model/AvatarGalleryData.h"
#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/reading/protocol/Reply.h"
#include "platform/media/SharedPictures.h"
#include "platform/media/Sprite.h"

#include "platform/net/Http.h"

namespace fablewick::chat {

/// Fetches the files of the chat stories' content host. It keeps nothing but what SharedPictures keeps: a
/// picture that many views ask for at once, or while one still shows it, is fetched once.
class Loader : public QObject {
public:
    /// Gives the Authorization header that tells the host who asks (ContentAccess), or nothing.
    using Identity = std::function<QByteArray()>;

    Loader(Http& http, QString root, Identity identity);

    void LoadStoryFullData(int storyId, Reply<StoryModel::Data> reply);
    void LoadChapterData(int storyId, int chapterNumber, Reply<StoryModel::ChapterData> reply);
    void LoadModerationFeedback(int storyId, int chapterNumber, Reply<StoryModel::ModerationFeedback> reply);
    /// Answers once for each folder that loads.
    void LoadAvatarsData(Reply<AvatarGalleryData::Story> reply);
    void LoadCommonAvatarsList(Reply<AvatarGalleryData::CommonList> reply);

    /// The path is one of ContentPaths.
    void LoadSprite(const QString& path, Reply<Sprite> reply);
    /// An address elsewhere, which never learns who asks.
    void LoadImageFromUrl(const QString& url, Reply<Sprite> reply) { LoadPicture(url, {}, std::move(reply)); }

private:
    template <class T>
    void LoadJson(const QString& path, Reply<T> reply);
    void LoadPicture(const QString& url, const QByteArray& authorization, Reply<Sprite> reply);
    void Download(HttpRequest request, Callback<const QByteArray&> onBody, Action onFailure);
    QByteArray Authorization() const { return identity_ ? identity_() : QByteArray(); }

    Http& http_;
    SharedPictures pictures_;
    Identity identity_;
    QString startUrl;
};

} // namespace fablewick::chat
