/*
 * Fetches JSON records and pictures over HTTP and hands each outcome to the Reply it was given.
 * The public load methods for records pick a path and a type and leave the rest to LoadJson, which
 * downloads, parses, checks, cleans and converts the file in that order. Pictures go through
 * pictures_ instead, with DecodePicture turning the body into a Sprite.
 */
#include "chatstories/reading/protocol/Loader.h"

#include "chatstories/reading/protocol/ChatFieldLimits.h"
#include "chatstories/reading/protocol/ContentPaths.h"
#include "core/log/OwnDebug.h"
#include "platform/base/Format.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"

namespace fablewick::chat {
namespace {

// 16 << 20 is 16,777,216 bytes, or 16 MiB. It caps the body of a JSON file and of a picture alike.
constexpr qint64 LargestFile = 16 << 20;

Result<Sprite> DecodePicture(const QByteArray& body) {
    Result<Sprite> picture = Sprite::Decode(body);
    if (!picture)
        OwnDebug::LogError("Can't load texture");
    return picture;
}

} // namespace

Loader::Loader(Http& http, QString root, Identity identity)
    : http_(http), pictures_(http, DecodePicture), identity_(std::move(identity)), startUrl(std::move(root)) {
}

void Loader::Download(HttpRequest request, Callback<const QByteArray&> onBody, Action onFailure) {
    request.maximumBytes = LargestFile;
    http_.Get(this, std::move(request), [=](const Result<QByteArray>& body) {
        if (body)
            return onBody(*body);
        OwnDebug::LogError("Error: " + body.Message());
        onFailure();
    });
}

template <class T>
void Loader::LoadJson(const QString& path, Reply<T> reply) {
    OwnDebug::Log("-> Download<T>: " + startUrl + path);
    const auto read = [reply, path](const QByteArray& body) {
        Result<Json::Value> tree = Json::Parse(body);
        // A file that did not parse leaves this text empty, so it skips the refusal and reaches
        // the common error path below. The check comes before the texts are cleaned and the record
        // is built, so no such work is spent on a refused file.
        if (const QString oversized = tree ? Json::Oversized(*tree, ChatFieldLimits) : QString();
            !oversized.isEmpty()) {
            OwnDebug::LogError(Format("Refused {0}: its {1}", path, oversized));
            return reply.Fail();
        }
        if (tree)
            Json::CleanTexts(*tree);
        // A parse error is passed on as the record's failure, so bad syntax and a wrong shape both
        // end in the one log line and the one Fail below.
        Result<T> record = tree ? Json::FromValue<T>(*tree) : tree.Failure();
        if (record) {
            // Whatever a story's file says is shown as it stands, so it is held to what a label can show.
            if (const int cut = Json::CutTexts(*record))
                OwnDebug::LogWarning(Format("{0}: {1} texts were too long and are cut", path, cut));
            return reply.Answer(*record);
        }
        OwnDebug::LogError(record.Message());
        reply.Fail();
    };
    Download({.address = startUrl + path, .authorization = Authorization()}, read, [reply] { reply.Fail(); });
}

void Loader::LoadSprite(const QString& path, Reply<Sprite> reply) {
    LoadPicture(startUrl + path, Authorization(), std::move(reply));
}

// The header is a parameter so that the caller decides who learns the identity: LoadSprite passes
// it for the content host, LoadImageFromUrl passes an empty one.
void Loader::LoadPicture(const QString& url, const QByteArray& authorization, Reply<Sprite> reply) {
    OwnDebug::Log("-> DownloadSprite: " + url);
    pictures_.Get(this, {.address = url, .maximumBytes = LargestFile, .authorization = authorization},
                  [reply](const Result<Sprite>& picture) {
                      if (picture)
                          return reply.Answer(*picture);
                      OwnDebug::LogError("Error: " + picture.Message());
                      reply.Fail();
                  });
}

void Loader::LoadStoryFullData(int storyId, Reply<StoryModel::Data> reply) {
    LoadJson(ContentPaths::FullData(storyId), std::move(reply));
}

void Loader::LoadChapterData(int storyId, int chapterNumber, Reply<StoryModel::ChapterData> reply) {
    LoadJson(ContentPaths::ChapterData(storyId, chapterNumber), std::move(reply));
}

void Loader::LoadModerationFeedback(int storyId, int chapterNumber,
                                    Reply<StoryModel::ModerationFeedback> reply) {
    LoadJson(ContentPaths::ModerationFeedbackData(storyId, chapterNumber), std::move(reply));
}

// Works in two stages: the list of folders, then one file for each folder. The inner replies carry
// only the owner and onAnswer, so a failing folder does not reach the caller's onFailure; that is
// for the list alone. With three folders of which one fails, onAnswer runs twice. An empty list
// runs neither callback.
void Loader::LoadAvatarsData(Reply<AvatarGalleryData::Story> reply) {
    const auto loadFolders = [this, reply](const AvatarGalleryData::StoriesList& list) {
        for (const QString& folder : list.stories)
            LoadJson<AvatarGalleryData::Story>(ContentPaths::AvatarsStory(folder),
                                               {reply.owner, reply.onAnswer});
    };
    LoadJson<AvatarGalleryData::StoriesList>(ContentPaths::AvatarsStories(),
                                             {reply.owner, loadFolders, reply.onFailure});
}

void Loader::LoadCommonAvatarsList(Reply<AvatarGalleryData::CommonList> reply) {
    LoadJson(ContentPaths::AvatarsCommon(), std::move(reply));
}

} // namespace fablewick::chat
