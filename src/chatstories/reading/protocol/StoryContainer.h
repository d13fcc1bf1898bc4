#pragma once

#include "chatstories/reading/protocol/Loader.h"
#include "chatstories/reading/protocol/SocketConnector.h"

#include <functional>

namespace fablewick::chat {

/// The chat story that the player is looking at, reading or writing, and the pictures that came for it.
/// A picture that it already holds is answered within the call. A failed load changes nothing.
class StoryContainer : public QObject {
public:
    StoryContainer(Loader& contentLoader, SocketConnector& socket) : loader(contentLoader), socket_(socket) {}

    // The current story and its open chapter. The constructor changes both in place.

    StoryModel::Data& Data() { return data; }
    StoryModel::ChapterData& ChapterData() { return chapterData; }
    int ChapterNumber() const { return chapterNumber; }
    /// Null when the story has no such character.
    StoryModel::Data::Hero* GetHero(int heroId);

    /// Each makes what arrives current, with no pictures yet.
    void LoadData(int storyId, Reply<StoryModel::Data> reply);
    void LoadChapter(int number, Reply<StoryModel::ChapterData> reply);
    /// Makes an empty story current.
    void Reset();
    void LoadModerationFeedback(int number, Reply<StoryModel::ModerationFeedback> reply);

    // Pictures of the current story and chapter.

    const PictureMap& HeroesImages() const { return *heroesImages; }
    const PictureMap& ChapterImages() const { return *chapterImages; }
    Sprite HeroesImage(const QString& name) const;
    Sprite ChapterImage(const QString& name) const;
    void LoadHeroImage(int heroId, const QString& imageName, Reply<Sprite> reply);
    void LoadChapterImage(const QString& imageName, Reply<Sprite> reply);
    /// The first two keep a picture that is there already; the others replace it.
    void AddHeroImage(const QString& name, const Sprite& picture) {
        heroesImages->try_emplace(name, picture);
    }
    void AddChapterImage(const QString& name, const Sprite& picture) {
        chapterImages->try_emplace(name, picture);
    }
    void UpdateHeroImage(const QString& name, const Sprite& picture) { (*heroesImages)[name] = picture; }
    void UpdateChapterImage(const QString& name, const Sprite& picture) { (*chapterImages)[name] = picture; }

    // Pictures that are fetched afresh once nothing shows them any more.

    void LoadPoster(int storyId, Reply<Sprite> reply);
    void LoadSmallPoster(int storyId, Reply<Sprite> reply);
    /// -1 is the default picture.
    void LoadUserImage(int userId, Reply<Sprite> reply);
    /// The address of the player's own picture when the id is the player's, else empty.
    std::function<QString(int userId)> ownPhoto;
    void LoadImageFromUrl(const QString& url, Reply<Sprite> reply) {
        loader.LoadImageFromUrl(url, std::move(reply));
    }

    // Genres and avatars, whose pictures are kept for the run.

    /// Answers once every header has arrived or failed.
    void LoadGenres(Reply<std::vector<StoryModel::Genre>> reply);
    void LoadGenreImage(const QString& imageName, Reply<Sprite> reply);
    void LoadAvatarsData(Reply<AvatarGalleryData::Story> reply) { loader.LoadAvatarsData(std::move(reply)); }
    void LoadCommonAvatarsList(Reply<AvatarGalleryData::CommonList> reply) {
        loader.LoadCommonAvatarsList(std::move(reply));
    }
    void LoadAvatar(bool isMain, const QString& folderName, const QString& imageName, Reply<Sprite> reply);
    void LoadCommanAvatar(const QString& imageName, Reply<Sprite> reply);

    std::vector<StoryModel::BadWord> BadWords;

private:
    using SharedPictures = std::shared_ptr<PictureMap>;

    /// A picture that arrives late goes into the map that it was asked for, current or not.
    void LoadInto(const SharedPictures& map, const QString& name, const QString& path, Reply<Sprite> reply);

    Loader& loader;
    SocketConnector& socket_;
    StoryModel::Data data;
    StoryModel::ChapterData chapterData;
    int chapterNumber = 0;
    SharedPictures heroesImages = std::make_shared<PictureMap>();
    SharedPictures chapterImages = std::make_shared<PictureMap>();
    SharedPictures genreImages = std::make_shared<PictureMap>();
    /// By path: two folders may use one name.
    SharedPictures avatars = std::make_shared<PictureMap>();
};

} // namespace fablewick::chat
