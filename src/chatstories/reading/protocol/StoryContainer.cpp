/*
 * Keeps the current story, its open chapter and their pictures. Loading a story or chapter wraps
 * the caller's Reply in a callback that updates this state first and then answers. Story, chapter,
 * genre and avatar pictures pass through LoadInto, which looks in a shared map before it fetches;
 * posters and user pictures go straight to the loader. Load a story before its chapters, and a
 * chapter before its pictures, because requests are built from the current id and number.
 */
#include "chatstories/reading/protocol/StoryContainer.h"

#include "chatstories/reading/protocol/ContentPaths.h"
#include "core/log/OwnDebug.h"

namespace fablewick::chat {
namespace {

Sprite Named(const PictureMap& pictures, const QString& name) {
    const auto found = pictures.find(name);
    return found != pictures.end() ? found->second : Sprite();
}

} // namespace

StoryModel::Data::Hero* StoryContainer::GetHero(int heroId) {
    const auto found = std::ranges::find(data.heroes, heroId, &StoryModel::Data::Hero::id);
    return found != data.heroes.end() ? &*found : nullptr;
}

void StoryContainer::LoadData(int storyId, Reply<StoryModel::Data> reply) {
    OwnDebug::LogFormat("Load story data {0}", storyId);
    const auto makeCurrent = [this, reply](const StoryModel::Data& story) {
        // Reset also empties `data`, so it must come before the assignment; it drops the old
        // story's chapter and pictures.
        Reset();
        data = story;
        reply.Answer(data);
    };
    loader.LoadStoryFullData(storyId, {reply.owner, makeCurrent, reply.onFailure});
}

void StoryContainer::LoadChapter(int number, Reply<StoryModel::ChapterData> reply) {
    const auto open = [this, reply, number, storyId = data.id](const StoryModel::ChapterData& chapter) {
        // The chapter belongs to the story that was current at the request. Ask under story 7,
        // switch to story 9 before the answer comes, and the reply fails with the open chapter
        // untouched.
        if (storyId != data.id)
            return reply.Fail();
        chapterImages = std::make_shared<PictureMap>();
        chapterData = chapter;
        chapterNumber = number;
        reply.Answer(chapterData);
    };
    loader.LoadChapterData(data.id, number, {reply.owner, open, reply.onFailure});
}

void StoryContainer::Reset() {
    // New maps, not cleared ones: a load under way still holds the old map, so its late picture
    // cannot mix with the new story's.
    heroesImages = std::make_shared<PictureMap>();
    chapterImages = std::make_shared<PictureMap>();
    data = {};
    chapterData = {};
    chapterNumber = 0;
}

void StoryContainer::LoadModerationFeedback(int number, Reply<StoryModel::ModerationFeedback> reply) {
    loader.LoadModerationFeedback(data.id, number, std::move(reply));
}

Sprite StoryContainer::HeroesImage(const QString& name) const {
    return Named(*heroesImages, name);
}

Sprite StoryContainer::ChapterImage(const QString& name) const {
    return Named(*chapterImages, name);
}

void StoryContainer::LoadInto(const SharedPictures& map, const QString& name, const QString& path,
                              Reply<Sprite> reply) {
    if (const Sprite cached = Named(*map, name))
        return reply.Answer(cached);
    // What the author chose meanwhile holds over what arrives.
    const auto keep = [map, name, reply](const Sprite& picture) {
        // When two requests for one name overlap, the first picture to arrive is stored and
        // answers both. A failure stores nothing, so a later request fetches again.
        reply.Answer(map->try_emplace(name, picture).first->second);
    };
    loader.LoadSprite(path, {this, keep, [reply] { reply.Fail(); }});
}

// Story pictures are filed by image name, as in AddHeroImage and UpdateHeroImage, so one that the
// author has put in is answered without a fetch.
void StoryContainer::LoadHeroImage(int heroId, const QString& imageName, Reply<Sprite> reply) {
    // The narrator's picture and the default one belong to no story, and must not be uploaded with one.
    const QString path = ContentPaths::HeroImage(data.id, imageName, heroId);
    if (heroId == StoryModel::NarratorId || imageName.isEmpty())
        LoadInto(avatars, path, path, std::move(reply));
    else
        LoadInto(heroesImages, imageName, path, std::move(reply));
}

void StoryContainer::LoadChapterImage(const QString& imageName, Reply<Sprite> reply) {
    LoadInto(chapterImages, imageName, ContentPaths::ChapterImage(data.id, chapterNumber, imageName),
             std::move(reply));
}

void StoryContainer::LoadPoster(int storyId, Reply<Sprite> reply) {
    loader.LoadSprite(ContentPaths::Poster(storyId), std::move(reply));
}

void StoryContainer::LoadSmallPoster(int storyId, Reply<Sprite> reply) {
    loader.LoadSprite(ContentPaths::SmallPoster(storyId), std::move(reply));
}

void StoryContainer::LoadUserImage(int userId, Reply<Sprite> reply) {
    const QString own = ownPhoto ? ownPhoto(userId) : QString();
    if (own.isEmpty())
        return loader.LoadSprite(ContentPaths::UserImage(userId), std::move(reply));
    // The content server has no picture yet of an author who has only just signed in; the player's own
    // is the one that the profile shows.
    const auto fromServer = [this, userId, reply] {
        loader.LoadSprite(ContentPaths::UserImage(userId), reply);
    };
    // If the player's own picture fails, the asker is not told yet: the server's load starts, and
    // its outcome is the one reported.
    loader.LoadImageFromUrl(own, {reply.owner, reply.onAnswer, fromServer});
}

void StoryContainer::LoadGenres(Reply<std::vector<StoryModel::Genre>> reply) {
    const auto loadHeaders = [this, reply](const std::vector<StoryModel::Genre>& genres) {
        // With no genres nothing would count down, so the answer is given here.
        if (genres.empty())
            return reply.Answer(genres);
        // Copies of `settle` share one count, set in full before the first load because a picture
        // already held answers within the call. With 3 genres, one held, one arriving and one
        // failing, it goes 3, 2, 1, 0 and the list is answered once.
        const auto settle = [reply, genres, outstanding = std::make_shared<std::size_t>(genres.size())] {
            if (--*outstanding == 0)
                reply.Answer(genres);
        };
        for (const StoryModel::Genre& genre : genres)
            LoadGenreImage(genre.image_name, {this, [settle](const Sprite&) { settle(); }, settle});
    };
    socket_.GetGenres({reply.owner, loadHeaders, reply.onFailure});
}

void StoryContainer::LoadGenreImage(const QString& imageName, Reply<Sprite> reply) {
    LoadInto(genreImages, imageName, ContentPaths::GenreImage(imageName), std::move(reply));
}

void StoryContainer::LoadAvatar(bool isMain, const QString& folderName, const QString& imageName,
                                Reply<Sprite> reply) {
    const QString path = isMain ? ContentPaths::AvatarsStoriyMain(folderName, imageName)
                                : ContentPaths::AvatarsStoriySecondary(folderName, imageName);
    LoadInto(avatars, path, path, std::move(reply));
}

void StoryContainer::LoadCommanAvatar(const QString& imageName, Reply<Sprite> reply) {
    const QString path = ContentPaths::AvatarsCommonImage(imageName);
    LoadInto(avatars, path, path, std::move(reply));
}

} // namespace fablewick::chat
