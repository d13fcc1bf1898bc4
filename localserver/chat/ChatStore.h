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
    /// Empty when there is no such chapter. Chapter 0 is the story itself.
    QString StatusOf(int storyId, int chapterNumber) const;
    bool SetStatus(int storyId, int chapterNumber, const QString& status);
    /// Writes the story's main file, and the columns that lists are searched by.
    bool SaveStory(const StoryModel::Data& story);
    /// The rows that a query of ids finds, oldest first.
    std::vector<StoryModel::Comment> Comments(const char* idQuery, const SqlRow& parameters) const;

    Records& records;
    StoryFiles files;
    std::vector<StoryModel::Genre> genres;
    std::vector<StoryModel::BadWord> badWords;

private:
    struct Seed;
    bool Plant(const Seed& seed);
    bool Index(const StoryModel::Data& story);
};

} // namespace fablewick::server
