#pragma once

#include "platform/json/Record.h"

/// The records of the chat stories, spelled as their server and content host spell them.
namespace fablewick::chat::StoryModel {

namespace Status {
inline constexpr auto Writing = "writing";
inline constexpr auto InModeration = "in_moderation";
inline constexpr auto Released = "released";
inline constexpr auto Rework = "rework";

/// Whether a chapter or story in that state is in its author's hands.
inline bool IsDraft(const QString& status) {
    return status == Writing || status == Rework;
}

/// The text key that names a state to a reader, or null for one that this version does not know.
inline const char* Key(const QString& status) {
    return status == Writing        ? "chat_status_writing"
           : status == InModeration ? "chat_status_in_moderation"
           : status == Released     ? "chat_status_reliased"
           : status == Rework       ? "chat_status_rework"
                                    : nullptr;
}
} // namespace Status

inline constexpr int NarratorId = 0;
inline constexpr int MainHeroId = 1;

/// A story as the server lists it.
struct TableData {
    int id = 0;
    int author_id = 0;
    int rating = 0;
    QString write_date;
    int genre_id = 0;
    QString name;
    QString status;
    QString language;
    int version = 0;
    /// User ids.
    std::vector<int> likes;
    std::vector<int> viewers;
    bool x_rating = false;
};
BOOST_DESCRIBE_STRUCT(TableData, (),
                      (id, author_id, rating, write_date, genre_id, name, status, language, version, likes,
                       viewers, x_rating))

/// Chapter 0 stands for the story itself.
struct ChapterTableData {
    int story_id = 0;
    int chapter_number = 0;
    QString status;
};
BOOST_DESCRIBE_STRUCT(ChapterTableData, (), (story_id, chapter_number, status))

/// The number of the last of these chapters, sorted by number; 0 for none. It is their count unless one
/// between them awaits its release.
inline int LastChapterNumber(const std::vector<ChapterTableData>& chapters) {
    return chapters.empty() ? 0 : chapters.back().chapter_number;
}

/// A story's main file.
struct Data {
    struct Hero {
        int id = 0;
        QString name;
        /// Empty when the character has no picture.
        QString imageName;
    };

    int id = 0;
    int version = 0;
    QString name;
    QString description;
    int authorId = 0;
    QString authorName;
    int genreId = 0;
    QString status;
    QString writingDate;
    QString language;
    std::vector<Hero> heroes;
};
BOOST_DESCRIBE_STRUCT(Data::Hero, (), (id, name, imageName))
BOOST_DESCRIBE_STRUCT(Data, (),
                      (id, version, name, description, authorId, authorName, genreId, status, writingDate,
                       language, heroes))

struct ChapterData {
    /// One message.
    struct Replica {
        int id = 0;
        /// The id of the character who speaks.
        int author = 0;
        /// "text" or "image".
        QString type;
        QString text;
        QString imageName;

        bool IsImage() const { return type == "image"; }
        bool operator==(const Replica&) const = default;
    };

    /// Seconds since 1970.
    std::int64_t writingDate = 0;
    std::vector<int> heroesIds;
    int nextReplicaId = 0;
    int nextImagesNumber = 0;
    std::vector<Replica> replicas;
};
BOOST_DESCRIBE_STRUCT(ChapterData::Replica, (), (id, author, type, text, imageName))
BOOST_DESCRIBE_STRUCT(ChapterData, (), (writingDate, heroesIds, nextReplicaId, nextImagesNumber, replicas))

/// One edit of a released chapter.
struct Changes {
    /// "new", "delete" or "changes".
    QString action;
    ChapterData::Replica replica;
};
BOOST_DESCRIBE_STRUCT(Changes, (), (action, replica))

struct Comment {
    int id = 0;
    int story_id = 0;
    /// -1 for a deleted comment.
    int user_id = 0;
    /// -1 for a comment that answers none.
    int parent_id = 0;
    QString text;
    std::vector<int> likes;
    QString write_dt;
};
BOOST_DESCRIBE_STRUCT(Comment, (), (id, story_id, user_id, parent_id, text, likes, write_dt))

struct ModerationFeedback {
    struct Comments {
        /// The message that the remark is about.
        int id = 0;
        QString comment;
    };

    std::vector<Comments> comments;
};
BOOST_DESCRIBE_STRUCT(ModerationFeedback::Comments, (), (id, comment))
BOOST_DESCRIBE_STRUCT(ModerationFeedback, (), (comments))

struct Genre {
    int id = 0;
    /// A localisation key.
    QString name;
    QString image_name;
};
BOOST_DESCRIBE_STRUCT(Genre, (), (id, name, image_name))

struct BadWord {
    int id = 0;
    QString word;
};
BOOST_DESCRIBE_STRUCT(BadWord, (), (id, word))

struct Author {
    int user_id = 0;
    std::vector<int> stories;
    std::vector<int> baned;
    QString name;
    QString description;
    QString socialRef;
};
BOOST_DESCRIBE_STRUCT(Author, (), (user_id, stories, baned, name, description, socialRef))

/// Who follows an author, and whom the author follows.
struct Subscriptions {
    struct User {
        int user_id = 0;
    };

    std::vector<User> subscribers;
    std::vector<User> subscriptions;
};
BOOST_DESCRIBE_STRUCT(Subscriptions::User, (), (user_id))
BOOST_DESCRIBE_STRUCT(Subscriptions, (), (subscribers, subscriptions))

/// One picture of an upload, as Base64 JPEG.
struct Base64Image {
    QString name;
    std::optional<QString> base64;
};
BOOST_DESCRIBE_STRUCT(Base64Image, (), (name, base64))

} // namespace fablewick::chat::StoryModel
