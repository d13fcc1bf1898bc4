#pragma once

#include <QString>

/// Where the content host keeps its files. A name from outside always stays one path segment.
namespace fablewick::chat::ContentPaths {

inline constexpr auto DefaultUserImage = "Data/UserImages/default.jpg";

QString StoryFolder(int storyId);
QString ChapterFolder(int storyId, int chapterNumber);

QString FullData(int storyId);
QString ChapterData(int storyId, int chapterNumber);
/// Chapter 0 is the story itself.
QString ModerationFeedbackData(int storyId, int chapterNumber);
QString Poster(int storyId);
QString SmallPoster(int storyId);
QString UserImage(int authorId);
/// The file is named by the character's id; the picture's name only says whether there is one.
QString HeroImage(int storyId, const QString& imageName, int heroId);
QString ChapterImage(int storyId, int chapterNumber, const QString& imageName);
QString GenreImage(const QString& imageName);

QString AvatarsStories();
QString AvatarsStory(const QString& folderName);
QString AvatarsStoriyMain(const QString& folderName, const QString& imageName);
QString AvatarsStoriySecondary(const QString& folderName, const QString& imageName);
QString AvatarsCommon();
QString AvatarsCommonImage(const QString& imageName);

} // namespace fablewick::chat::ContentPaths
