/*
 * Keeps the chat stories in two places: the full story and chapter files, and database rows for
 * what is listed, searched, counted or checked. The constructor creates the tables and, in a
 * database without authors, plants the packed samples. SaveStory writes a story's file and then
 * brings its row up to date through Index. Serve decides who may read a file from the author and
 * status rows, where chapter 0 carries the status of the story itself. A change to a released
 * chapter waits in a table of its own.
 */
#include "localserver/chat/ChatStore.h"

#include "chatstories/authoring/model/Censor.h"
#include "chatstories/reading/protocol/ContentPaths.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace fablewick::server {

using namespace StoryModel;
namespace Paths = chat::ContentPaths;

namespace {

// Run at each start, in this order, so every statement must be harmless to repeat. Changing a
// CREATE TABLE here does nothing to a database that already has the table; a new column also needs
// an entry in AddedColumns. The reports do not reference the stories, so they outlast a deleted
// one, and AUTOINCREMENT keeps its id from passing to a new story.
constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS authors(id INTEGER PRIMARY KEY, name TEXT, description TEXT DEFAULT '', link "
    "TEXT DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS followers(author INTEGER REFERENCES authors, user INTEGER, PRIMARY "
    "KEY(author, user))",
    "CREATE TABLE IF NOT EXISTS stories(id INTEGER PRIMARY KEY AUTOINCREMENT, author INTEGER REFERENCES "
    "authors,"
    " genre INTEGER, name TEXT, searched TEXT, language TEXT, written TEXT, adult INTEGER DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS chapters(story INTEGER REFERENCES stories ON DELETE CASCADE, number INTEGER,"
    " status TEXT, PRIMARY KEY(story, number))",
    "CREATE TABLE IF NOT EXISTS likes(story INTEGER REFERENCES stories ON DELETE CASCADE, user INTEGER, "
    "PRIMARY KEY(story, user))",
    "CREATE TABLE IF NOT EXISTS views(story INTEGER REFERENCES stories ON DELETE CASCADE, user INTEGER, "
    "PRIMARY KEY(story, user))",
    "CREATE TABLE IF NOT EXISTS comments(id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " story INTEGER REFERENCES stories ON DELETE CASCADE, user INTEGER, parent INTEGER, text TEXT, written "
    "TEXT)",
    // A story's comments are listed by their parent, a page after an id.
    "CREATE INDEX IF NOT EXISTS comments_of_story ON comments(story, parent, id)",
    "CREATE TABLE IF NOT EXISTS comment_likes(comment INTEGER REFERENCES comments ON DELETE CASCADE, user "
    "INTEGER,"
    " PRIMARY KEY(comment, user))",
    "CREATE TABLE IF NOT EXISTS reports(story INTEGER, user INTEGER, text TEXT, screen TEXT, received TEXT, "
    "closed TEXT)",
    // A change to a released chapter, which readers get once the moderator lets it through.
    "CREATE TABLE IF NOT EXISTS changes(story INTEGER REFERENCES stories ON DELETE CASCADE, number INTEGER,"
    " chapter TEXT, PRIMARY KEY(story, number))",
    // What a player or a story was sent lately, which budgets count.
    "CREATE INDEX IF NOT EXISTS comments_of_users ON comments(user, written)",
    "CREATE INDEX IF NOT EXISTS comments_of_stories ON comments(story, written)",
};

/// Columns that a later version added, for a database that an earlier one made.
constexpr std::pair<const char*, const char*> AddedColumns[] = {
    {"reports", "received"},
    {"reports", "closed"},
};

int Int(const SqlValue& value) {
    return int(value.Integer());
}

/// The columns of CommentIn's row: the comment's own, then who liked it, as "1001,1002" or null.
constexpr const char* CommentColumns = "id, story, user, parent, text, written";

// Reads by position, so every query that feeds it must select CommentColumns and then the likes as
// a seventh column. The likes come before the written date in Comment, though after it in the row.
Comment CommentIn(const SqlRow& row) {
    std::vector<int> likes;
    // Splitting an empty text gives one empty piece, which would otherwise be read as a like from
    // user 0.
    for (const QByteArray& user : row[6].Bytes().split(','))
        if (!user.isEmpty())
            likes.push_back(user.toInt());
    return {Int(row[0]),   Int(row[1]),      Int(row[2]),  Int(row[3]),
            row[4].Text(), std::move(likes), row[5].Text()};
}

} // namespace

/// The rest of a sample story is in its main file.
struct SeedStory {
    int id = 0;
    // The number of the last chapter, as Plant counts from 0 up to and including it: 2 gives the
    // statuses of 0, 1 and 2.
    int chapters = 0;
    bool x_rating = false;
    std::vector<int> likes;
    std::vector<int> viewers;
};
// A new field must be listed here as well, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(SeedStory, (), (id, chapters, x_rating, likes, viewers))

struct ChatStore::Seed {
    // Taken from the seed at every start, as are the bad words; the authors, stories and comments
    // below go into the database only once.
    std::vector<Genre> genres;
    std::vector<BadWord> badWords;
    std::vector<Author> authors;
    std::vector<SeedStory> stories;
    std::vector<Comment> comments;

    BOOST_DESCRIBE_CLASS(Seed, (), (genres, badWords, authors, stories, comments), (), ())
};

ChatStore::ChatStore(Records& database, const QString& packedFolder, const QString& dataFolder)
    : records(database), files(packedFolder + "/chat", dataFolder + "/chat") {
    const auto seed = files.Read<Seed>("seed.json");
    if (!seed)
        Log::Warning("The packed folder has no readable chat/seed.json");
    // One transaction, so a sample that fails half-way leaves no authors behind and the next start
    // tries again. The order matters: columns need their tables, and planting needs both. Any
    // author counts as already planted, since inserting the samples' fixed ids a second time would
    // collide. Without a seed the tables are still made.
    const bool ready = records.Together([&] {
        return std::ranges::all_of(Schema, [&](const char* table) { return records.Run(table); }) &&
               std::ranges::all_of(AddedColumns, [&](const auto& added) { return AddColumn(added); }) &&
               (!seed || records.Row("SELECT 1 FROM authors") || Plant(*seed));
    });
    if (!ready)
        Log::Error("The sample chat stories could not be taken in");
    // Independent of the database's success: the genres and bad words live in memory alone.
    if (seed) {
        genres = seed->genres;
        badWords = seed->badWords;
    }
}

// SQLite's ADD COLUMN has no IF NOT EXISTS, so the table's description is asked first. Names
// cannot be bound as parameters in ALTER TABLE and are written into the text, so they must come
// from AddedColumns and not from a request.
bool ChatStore::AddColumn(const std::pair<const char*, const char*>& column) {
    const auto [table, name] = column;
    return records.Row("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, name}) ||
           records.Run(qUtf8Printable(Format("ALTER TABLE {0} ADD COLUMN {1}", table, name)));
}

// Goes on after most failures and reports them all as one false, on which the constructor's
// transaction drops everything.
bool ChatStore::Plant(const Seed& seed) {
    bool ok = true;
    for (const Author& author : seed.authors)
        ok &= records.Run("INSERT INTO authors VALUES (?, ?, ?, ?)",
                          {author.user_id, author.name, author.description, author.socialRef});
    for (const SeedStory& story : seed.stories) {
        const auto data = files.Read<StoryModel::Data>(Paths::FullData(story.id));
        // The row is inserted before Index, which only updates. A story whose file cannot be read
        // stops here, before its data is touched.
        ok &= data &&
              records.Run("INSERT INTO stories(id, author, adult) VALUES (?, ?, ?)",
                          {story.id, data->authorId, story.x_rating}) &&
              Index(*data);
        // Testing ok first also keeps data from being dereferenced when it was not read. Every
        // chapter of a sample starts with the story's own status.
        for (int number = 0; ok && number <= story.chapters; ++number)
            ok &= SetStatus(story.id, number, data->status);
        for (const int user : story.likes)
            ok &= records.Run("INSERT INTO likes VALUES (?, ?)", {story.id, user});
        for (const int user : story.viewers)
            ok &= records.Run("INSERT INTO views VALUES (?, ?)", {story.id, user});
    }
    for (const Comment& comment : seed.comments) {
        ok &= records.Run("INSERT INTO comments VALUES (?, ?, ?, ?, ?, ?)",
                          {comment.id, comment.story_id, comment.user_id, comment.parent_id, comment.text,
                           comment.write_dt});
        for (const int user : comment.likes)
            ok &= records.Run("INSERT INTO comment_likes VALUES (?, ?)", {comment.id, user});
    }
    return ok;
}

// The rating is not stored: it is the number of likes, so three likes give 3. The status is that
// of chapter 0.
std::optional<TableData> ChatStore::Story(int storyId) const {
    const auto row = records.Row(
        "SELECT author, written, genre, name, language, adult FROM stories WHERE id = ?", {storyId});
    if (!row)
        return std::nullopt;
    const std::vector<int> likes = records.Ids("SELECT user FROM likes WHERE story = ?", {storyId});
    return TableData{.id = storyId,
                     .author_id = Int((*row)[0]),
                     .rating = int(likes.size()),
                     .write_date = (*row)[1].Text(),
                     .genre_id = Int((*row)[2]),
                     .name = (*row)[3].Text(),
                     .status = StatusOf(storyId, 0),
                     .language = (*row)[4].Text(),
                     .likes = likes,
                     .viewers = records.Ids("SELECT user FROM views WHERE story = ?", {storyId}),
                     .x_rating = Int((*row)[5]) != 0};
}

std::optional<int> ChatStore::AuthorOf(int storyId) const {
    const auto row = records.Row("SELECT author FROM stories WHERE id = ?", {storyId});
    return row ? std::optional(Int(row->front())) : std::nullopt;
}

// An author reads their own story in any state, others only what is released. Reader 0 is nobody
// and is never matched with an author; a story that does not exist has none to match.
bool ChatStore::MayRead(int storyId, int chapterNumber, int reader) const {
    return (reader != 0 && AuthorOf(storyId) == reader) ||
           StatusOf(storyId, chapterNumber) == StoryModel::Status::Released;
}

// Files that were not uploaded go to anyone. For an upload, the path itself names the story and
// chapter to check, and a path that does not fit the layout gets nothing.
std::optional<QByteArray> ChatStore::Serve(const QString& path, int reader) const {
    if (!files.Uploaded(path))
        return files.Serve(path);
    // Every upload lies in its story's folder: Data/Stories/ID/..., a chapter's in Chapters/N/ below it.
    const QStringList parts = path.split(u'/');
    // Data/Stories/12/Chapters/3/a.json has six parts and gives story 12, chapter 3. The
    // conversions clear their flag when the part is no number.
    bool named = parts.size() > 3 && parts[0] == "Data" && parts[1] == "Stories";
    const int story = named ? parts[2].toInt(&named) : 0;
    bool inChapter = parts.size() > 5 && parts[3] == "Chapters";
    // A file directly in the story's folder counts as chapter 0, so the status of the story
    // decides about it.
    const int chapter = inChapter ? parts[4].toInt(&inChapter) : 0;
    // A Chapters path without a valid number is refused here; otherwise it would be judged as
    // chapter 0.
    if (!named || (parts[3] == "Chapters" && !inChapter))
        return std::nullopt;
    // The moderator's remarks stay with the author, even when the chapter is released.
    const bool remarks = parts.back() == "moderation_feedback.json";
    // Its author goes on from the changed version, which the next changes are made against.
    if (reader != 0 && AuthorOf(story) == reader && path == Paths::ChapterData(story, chapter))
        if (const auto changed = WaitingChange(story, chapter))
            return Json::Write(*changed);
    const bool allowed = remarks ? reader != 0 && AuthorOf(story) == reader : MayRead(story, chapter, reader);
    return allowed ? files.Serve(path) : std::nullopt;
}

// A chapter without a row and a failed query both give an empty status, which MayRead does not
// take for released.
QString ChatStore::StatusOf(int storyId, int chapterNumber) const {
    const auto row =
        records.Row("SELECT status FROM chapters WHERE story = ? AND number = ?", {storyId, chapterNumber});
    return row ? row->front().Text() : QString();
}

bool ChatStore::SetStatus(int storyId, int chapterNumber, const QString& status) {
    return records.Run("INSERT OR REPLACE INTO chapters VALUES (?, ?, ?)", {storyId, chapterNumber, status});
}

// The file goes first, so that the index never describes a story that could not be written.
bool ChatStore::SaveStory(const StoryModel::Data& story) {
    return files.Write(Paths::FullData(story.id), story) && Index(story);
}

// Name and author share one lower-case column, so one search covers both: Red Fox by Ann becomes
// "red fox", a line break and "ann". An UPDATE that matches no row still succeeds, so the story's
// row must already exist.
bool ChatStore::Index(const StoryModel::Data& story) {
    // SQLite changes the case of ASCII alone.
    return records.Run(
        "UPDATE stories SET genre = ?, name = ?, searched = ?, language = ?, written = ? WHERE id = ?",
        {story.genreId, story.name, (story.name + u'\n' + story.authorName).toLower(),
         story.language.toLower(), story.writingDate, story.id});
}

// A stored change that can no longer be parsed counts as none, just like a missing row.
std::optional<ChapterData> ChatStore::WaitingChange(int storyId, int chapterNumber) const {
    const auto row =
        records.Row("SELECT chapter FROM changes WHERE story = ? AND number = ?", {storyId, chapterNumber});
    auto chapter =
        row ? Json::Read<ChapterData>(row->front().Text().toUtf8()) : Result<ChapterData>(Error{""});
    return chapter ? std::optional(std::move(*chapter)) : std::nullopt;
}

// Replaces any change that already waits for the chapter, so at most one does; passing nothing
// removes it.
bool ChatStore::KeepChange(int storyId, int chapterNumber, const std::optional<ChapterData>& chapter) {
    return chapter
               ? records.Run("INSERT OR REPLACE INTO changes VALUES (?, ?, ?)",
                             {storyId, chapterNumber, QString::fromUtf8(Json::Write(*chapter))})
               : records.Run("DELETE FROM changes WHERE story = ? AND number = ?", {storyId, chapterNumber});
}

bool ChatStore::Allowed(const QStringList& texts) const {
    return std::ranges::none_of(
        texts, [&](const QString& text) { return chat::Censor::HaveBadWords(text, badWords); });
}

QStringList ChatStore::TextsOf(const ChapterData& chapter) {
    QStringList texts;
    for (const ChapterData::Replica& message : chapter.replicas)
        texts += message.text;
    return texts;
}

QStringList ChatStore::TextsOf(const StoryModel::Data& story) {
    QStringList texts{story.name, story.description};
    for (const StoryModel::Data::Hero& hero : story.heroes)
        texts += hero.name;
    return texts;
}

// Pages by id rather than by offset, so comments that come or go between two requests do not shift
// the next page. After id 40 with a limit of 20 it gives up to twenty comments with ids above 40.
// A limit of 0 or less becomes 1, and a large one is cut to LongestCommentPage.
std::vector<Comment> ChatStore::Comments(int storyId, int parentId, int afterId, int limit) const {
    std::vector<Comment> comments;
    // The inner SELECT sorts the users before they are joined; without likes the column is null.
    static const QByteArray page = QByteArray("SELECT ") + CommentColumns +
                                   ", (SELECT group_concat(user) FROM (SELECT user FROM comment_likes WHERE "
                                   "comment = comments.id ORDER BY user)) FROM comments "
                                   "WHERE story = ? AND parent = ? AND id > ? ORDER BY id LIMIT ?";
    for (const SqlRow& row : records.Rows(
             page.constData(), {storyId, parentId, afterId, std::clamp(limit, 1, LongestCommentPage)}))
        comments.push_back(CommentIn(row));
    return comments;
}

// Selecting from stories makes the insert depend on the story: if it is gone, no row is inserted
// and nothing is returned. The id comes from the database, whatever the argument holds, and the
// NULL fills the likes column that CommentIn expects, as a new comment has none.
std::optional<Comment> ChatStore::AddComment(const Comment& comment) {
    static const QByteArray insert =
        "INSERT INTO comments(story, user, parent, text, written) SELECT id, ?2, "
        "?3, ?4, ?5 FROM stories WHERE id = ?1 RETURNING " +
        QByteArray(CommentColumns) + ", NULL";
    const auto row = records.Row(insert.constData(), {comment.story_id, comment.user_id, comment.parent_id,
                                                      comment.text, comment.write_dt});
    return row ? std::optional(CommentIn(*row)) : std::nullopt;
}

} // namespace fablewick::server
