#pragma once

#include "localserver/Records.h"
#include "localserver/chat/StoryFiles.h"

namespace fablewick::server {

namespace StoryModel = chat::StoryModel;

/// Everything that the chat-stories server keeps. At its first start it takes in the sample stories,
/// which chat/seed.json of the packed folder lists.
class ChatStore {
public:
    ChatStore(Records& database, const QString& packedFolder, const QString& dataFolder);

    std::optional<StoryModel::TableData> Story(int storyId) const;
    std::optional<int> AuthorOf(int storyId) const;
    /// A chapter is public once released, and before that its author's alone. Chapter 0 is the story.
    bool MayRead(int storyId, int chapterNumber, int reader) const;
    /// What the content host gives a reader, 0 for one who did not prove who they are. What authors
    /// uploaded follows MayRead, and the moderators' remarks are for the author alone. The samples that
    /// the packer wrote are public as they stand: the constructor's tutorial shows one that is never
    /// released.
    std::optional<QByteArray> Serve(const QString& path, int reader) const;
    /// Empty when there is no such chapter. Chapter 0 is the story itself.
    QString StatusOf(int storyId, int chapterNumber) const;
    bool SetStatus(int storyId, int chapterNumber, const QString& status);
    /// Writes the story's main file, and the columns that lists are searched by.
    bool SaveStory(const StoryModel::Data& story);
    /// The change to a released chapter that waits for the moderator; readers keep the released text.
    std::optional<StoryModel::ChapterData> WaitingChange(int storyId, int chapterNumber) const;
    /// Nothing drops it.
    bool KeepChange(int storyId, int chapterNumber, const std::optional<StoryModel::ChapterData>& chapter);
    /// Whether none of the texts has a bad word: what readers get is checked here, whatever the
    /// application checked before.
    bool Allowed(const QStringList& texts) const;
    static QStringList TextsOf(const StoryModel::ChapterData& chapter);
    /// The story's card and its characters' names.
    static QStringList TextsOf(const StoryModel::Data& story);
    /// The longest page of comments, and the page that a request gets when it names none.
    static constexpr int LongestCommentPage = 50;
    /// A page of the comments on a story that answer one comment, or none for parent -1: those with an id
    /// above afterId, oldest first, at most limit of them.
    std::vector<StoryModel::Comment> Comments(int storyId, int parentId, int afterId, int limit) const;
    /// Gives the comment as it was kept.
    std::optional<StoryModel::Comment> AddComment(const StoryModel::Comment& comment);

    Records& records;
    StoryFiles files;
    std::vector<StoryModel::Genre> genres;
    std::vector<StoryModel::BadWord> badWords;

private:
    struct Seed;
    bool Plant(const Seed& seed);
    bool AddColumn(const std::pair<const char*, const char*>& column);
    bool Index(const StoryModel::Data& story);
};

} // namespace fablewick::server
