/*
 * Builds the relative paths of the content host's files by joining fixed folder names with ids and
 * names. It neither reaches the network nor checks that a file exists; Loader puts its root
 * address in front of what it gets here. The paths nest, so a change to StoryFolder moves a
 * story's chapters, posters and hero pictures with it. Numbers go in as they are, while file and
 * folder names pass through PercentEncoded first.
 */
#include "chatstories/reading/protocol/ContentPaths.h"

#include "chatstories/reading/model/StoryModel.h"
#include "platform/net/WebAddress.h"

namespace fablewick::chat::ContentPaths {

QString StoryFolder(int storyId) {
    return "Data/Stories/" + QString::number(storyId);
}

QString ChapterFolder(int storyId, int chapterNumber) {
    return StoryFolder(storyId) + "/Chapters/" + QString::number(chapterNumber);
}

QString FullData(int storyId) {
    return StoryFolder(storyId) + "/data.json";
}

QString ChapterData(int storyId, int chapterNumber) {
    return ChapterFolder(storyId, chapterNumber) + "/chapter.json";
}

QString ModerationFeedbackData(int storyId, int chapterNumber) {
    // With story 7, chapter 0 gives Data/Stories/7/moderation_feedback.json and chapter 2 gives
    // Data/Stories/7/Chapters/2/moderation_feedback.json.
    return (chapterNumber == 0 ? StoryFolder(storyId) : ChapterFolder(storyId, chapterNumber)) +
           "/moderation_feedback.json";
}

QString Poster(int storyId) {
    return StoryFolder(storyId) + "/poster.jpg";
}

QString SmallPoster(int storyId) {
    return StoryFolder(storyId) + "/small_poster.png";
}

QString UserImage(int authorId) {
    return authorId == -1 ? QString(DefaultUserImage)
                          : "Data/UserImages/user_" + QString::number(authorId) + ".jpg";
}

QString HeroImage(int storyId, const QString& imageName, int heroId) {
    if (heroId == StoryModel::NarratorId)
        return "Data/UserImages/hero_0.jpg";
    // An empty name and a null one differ here. An empty name that is not null says there is no
    // picture and gives the default image; a null QString, such as a default-constructed one, goes
    // on to the hero's own file.
    if (imageName.isEmpty() && !imageName.isNull())
        return DefaultUserImage;
    return StoryFolder(storyId) + "/Heroes/hero_" + QString::number(heroId) + ".jpg";
}

QString ChapterImage(int storyId, int chapterNumber, const QString& imageName) {
    return ChapterFolder(storyId, chapterNumber) + "/Images/" + PercentEncoded(imageName) + ".jpg";
}

QString GenreImage(const QString& imageName) {
    return "GenreHeaders/" + PercentEncoded(imageName) + ".png";
}

QString AvatarsStories() {
    return "Avatars/stories.json";
}

QString AvatarsStory(const QString& folderName) {
    return "Avatars/" + PercentEncoded(folderName) + "/names.json";
}

QString AvatarsStoriyMain(const QString& folderName, const QString& imageName) {
    return "Avatars/" + PercentEncoded(folderName) + "/Main/" + PercentEncoded(imageName) + ".png";
}

QString AvatarsStoriySecondary(const QString& folderName, const QString& imageName) {
    return "Avatars/" + PercentEncoded(folderName) + "/Secondary/" + PercentEncoded(imageName) + ".png";
}

QString AvatarsCommon() {
    return "Avatars/common.json";
}

QString AvatarsCommonImage(const QString& imageName) {
    return "Avatars/Common/" + PercentEncoded(imageName) + ".png";
}

} // namespace fablewick::chat::ContentPaths
