#pragma once

#include "chatstories/reading/model/AvatarGalleryData.h"
#include "chatstories/reading/model/StoryModel.h"
#include "chatstories/reading/protocol/Reply.h"
#include "platform/media/Sprite.h"

namespace fablewick {
class Http;
}

namespace fablewick::chat {

/// Fetches the files of the chat stories' content host. It keeps nothing.
class Loader : public QObject {
public:
    Loader(Http& http, QString root) : http_(http), startUrl(std::move(root)) {}

    void LoadStoryFullData(int storyId, Reply<StoryModel::Data> reply);
    void LoadChapterData(int storyId, int chapterNumber, Reply<StoryModel::ChapterData> reply);
    void LoadModerationFeedback(int storyId, int chapterNumber, Reply<StoryModel::ModerationFeedback> reply);
    /// Answers once for each folder that loads.
    void LoadAvatarsData(Reply<AvatarGalleryData::Story> reply);
    void LoadCommonAvatarsList(Reply<AvatarGalleryData::CommonList> reply);

    /// The path is one of ContentPaths.
    void LoadSprite(const QString& path, Reply<Sprite> reply) {
        LoadImageFromUrl(startUrl + path, std::move(reply));
    }
    void LoadImageFromUrl(const QString& url, Reply<Sprite> reply);

private:
    template <class T>
    void LoadJson(const QString& path, Reply<T> reply);
    void Download(const QString& url, Callback<const QByteArray&> onBody, Action onFailure);

    Http& http_;
    QString startUrl;
};

} // namespace fablewick::chat
