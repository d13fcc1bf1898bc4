/*
 * Answers what players ask while they read: lists, likes, views, comments, reports, authors and
 * followers. A handler takes its fields from the ChatRequest, works on the rows directly or
 * through ChatStore, and then replies, notes what was done, or refuses. What is not released is
 * shown to its author alone, by the status of chapter 0 for a story. Comments and reports must
 * pass an allowance before anything of them is kept. A report with a screenshot is finished later,
 * once a worker has decoded the picture.
 */
#include "localserver/chat/ReadingRequests.h"

#include "localserver/chat/Allowance.h"
#include "platform/base/Format.h"
#include "platform/media/Pictures.h"

namespace fablewick::server {
namespace {

constexpr int LongestList = 100;
// Longer comments and reports are cut, not refused. The length is in UTF-16 units, so an emoji can
// take two or more.
constexpr int LongestText = 2000;

/// A reader writes a comment in some seconds, so a conversation keeps within these; a flood of comments
/// from one player, or from many new ones on one story, stops at them.
constexpr Allowance CommentBudget[] = {{"user", "player", 5, 60},
                                       {"user", "player", 100, 86'400},
                                       {"story", "story", 30, 60},
                                       {"story", "story", 1'000, 86'400}};
/// A player who finds something wrong reports it once; a moderator reads every report.
constexpr Allowance ReportBudget[] = {{"user", "player", 10, 86'400}};
/// A phone's screenshot as JPEG has some hundred kilobytes and some two million pixels; a tablet's, twice.
constexpr qsizetype LongestScreenshot = 2 << 20;
// Pixels are bounded as well as bytes, since a small file can unpack into a vast picture. 4000 by
// 2000 makes exactly 8'000'000 and still passes.
constexpr qint64 MostScreenshotPixels = 8'000'000;

} // namespace

void ReadingRequests::Greet(const ChatRequest& request) {
    request.Reply("connection_callback");
}

// Genre -1 stands for all genres, as ?2 is then found in the list whatever the story's genre. The
// most liked come first, and the id settles ties, so that pages cut by OFFSET keep one order. The
// limit is clamped on both sides: 500 becomes 100, and -1 becomes 0, because SQLite takes a
// negative LIMIT as none at all. instr tells capitals from small letters, so the lowered text
// relies on a searched column in lower case.
void ReadingRequests::StoryList(const ChatRequest& request) {
    std::vector<StoryModel::TableData> list;
    for (const int id : records_.Ids(
             "SELECT id FROM stories JOIN chapters ON story = id AND number = 0 AND status = 'released'"
             " WHERE language = ?1 AND ?2 IN (-1, genre) AND instr(searched, ?3) > 0"
             " ORDER BY (SELECT count(*) FROM likes WHERE likes.story = id) DESC, id LIMIT ?4 OFFSET ?5",
             {request.Text("language"), request.Int("genreId"), request.Text("text").trimmed().toLower(),
              std::clamp(request.Int("limit"), 0, LongestList), request.Int("offset")})) {
        if (const auto story = store_.Story(id))
            list.push_back(*story);
    }
    request.Reply("receive_story_list", {{"list", Json::ToValue(list)}, {"key", request.Int("key")}});
}

// A story that is not yet released is nobody's business but its author's.
void ReadingRequests::StoryRow(const ChatRequest& request) {
    // Nothing is sent for a story that is missing or hidden, so the asker cannot tell the two
    // apart.
    const auto story = store_.Story(request.StoryId());
    if (story && store_.MayRead(story->id, 0, request.User()))
        request.Reply("receive_table_data", "data", *story);
}

void ReadingRequests::ChapterTable(const ChatRequest& request) {
    // A story that does not exist has no author, and an empty optional equals no user, so own is
    // then false.
    const bool own = store_.AuthorOf(request.StoryId()) == request.User();
    std::vector<StoryModel::ChapterTableData> list;
    for (const SqlRow& row :
         records_.Rows("SELECT number, status FROM chapters WHERE story = ?", {request.StoryId()})) {
        // The author gets every chapter with its status, others the released ones. Chapter 0, the
        // story itself, is among the rows.
        if (own || row[1].Text() == StoryModel::Status::Released)
            list.push_back({request.StoryId(), int(row[0].Integer()), row[1].Text()});
    }
    request.Reply("receive_chapter_table", "list", list);
}

// The deletion goes first and tells by its returned row whether there was a like; only if there
// was none is one added. The insert selects from stories, so an unknown story adds no row and
// leaves no note.
void ReadingRequests::ToggleStoryLike(const ChatRequest& request) {
    const SqlRow like{request.StoryId(), request.User()};
    if (records_.Row("DELETE FROM likes WHERE story = ? AND user = ? RETURNING 1", like))
        request.Note(Format("took back the like of story {0}", request.StoryId()));
    else if (records_.Row("INSERT INTO likes SELECT id, ?2 FROM stories WHERE id = ?1 RETURNING 1", like))
        request.Note(Format("liked story {0}", request.StoryId()));
}

// Selecting from stories keeps out views of unknown stories, and OR IGNORE passes over a row that
// the table's constraints turn away. The player gets no answer either way.
void ReadingRequests::AddView(const ChatRequest& request) {
    records_.Run("INSERT OR IGNORE INTO views SELECT id, ?2 FROM stories WHERE id = ?1",
                 {request.StoryId(), request.User()});
}

// What a player sent is no business of the moderator's terminal or viewer: the screenshot is kept as the
// pixels that it decodes to, written anew.
void ReadingRequests::Report(const ChatRequest& request) {
    // Asked before the screenshot is touched, so that a player beyond the allowance costs no
    // decoding.
    if (const auto overdrawn =
            Overdrawn(records_, clock_, "reports", "received", ReportBudget, {{"user", request.User()}}))
        return request.Refuse(overdrawn->kind, "Reports: " + overdrawn->why);
    const QByteArray screen = request.Text("screen").toLatin1();
    const QByteArray bytes = QByteArray::fromBase64(screen);
    // A report may come without a screenshot. It then has the size QSize(), which is -1 by -1: the
    // product is 1 and passes the test below. The product is taken in 64 bits, as 60000 by 60000
    // would overflow an int.
    const auto size = screen.isEmpty() ? Result<QSize>(QSize()) : MeasurePicture(bytes);
    if (!size || bytes.size() > LongestScreenshot ||
        qint64(size->width()) * size->height() > MostScreenshotPixels)
        return request.Refuse(chat::Refusal::Picture,
                              Format("Reports: a screenshot is a PNG or JPEG picture of at most {0} bytes "
                                     "and {1} pixels",
                                     LongestScreenshot, MostScreenshotPixels));
    // Stamped on arrival, so the time spent on the picture does not count.
    const SqlRow report{request.StoryId(), request.User(), request.Text("report_msg").left(LongestText),
                        Stamp(clock_)};
    // Holds copies and not the request, because it may run after this method has returned. It also
    // holds this, so the object must still be there when the worker's result comes in.
    const auto keep = [this, report, peer = request.peer,
                       who = request.account.Name()](const QByteArray& picture) {
        // The row is selected from stories: for an unknown story nothing is inserted, no number
        // comes back, and the player is refused.
        const auto kept = records_.Row(
            "INSERT INTO reports(story, user, text, screen, received) SELECT id, ?2, ?3, ?4, ?5 FROM stories "
            "WHERE id = ?1 RETURNING rowid",
            {report[0], report[1], report[2], QString::fromLatin1(picture.toBase64()), report[3]});
        const QString what =
            kept ? Format("reported story {0}: report {1}, of {2} {2:character|characters}{3}",
                          report[0].Integer(), kept->front().Integer(), report[2].Text().size(),
                          picture.isEmpty() ? "" : ", with a screenshot")
                 : Format("there is no story {0}", report[0].Integer());
        if (kept)
            peer.Note(who + ": " + what);
        else
            Refuse(peer, "send_story_report", who, chat::Refusal::Other, what);
    };
    if (screen.isEmpty())
        return keep({});
    // The first function works on its copy of the bytes alone and touches neither the store nor
    // the request. The second gets its result and does the writing, through keep.
    store_.files.worker.Run<QByteArray>(
        [bytes] {
            // An empty array is the sign for a picture that could not be decoded; the second
            // function turns it into a refusal.
            const auto picture = DecodePicture(bytes);
            if (!picture)
                return QByteArray();
            // What is small as a PNG may be large as a JPEG: 91 KB of noise in rows made 4 MB. It is kept
            // no larger than it may be sent, smaller by halves.
            QImage shown = *picture;
            QByteArray kept = EncodeJpeg(shown, 90);
            // Each round leaves about a quarter of the pixels: 2000 by 4000 becomes 1000 by 2000,
            // then 500 by 1000. The test of the sides ends the loop even if the size is never
            // reached.
            while (kept.size() > LongestScreenshot && shown.width() > 1 && shown.height() > 1) {
                shown = shown.scaled(shown.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                kept = EncodeJpeg(shown, 90);
            }
            return kept;
        },
        [keep, hold = request.peer.Hold(), peer = request.peer,
         who = request.account.Name()](const QByteArray& picture) {
            // Nothing is kept in this case, not even the report's text.
            if (picture.isEmpty())
                return Refuse(peer, "send_story_report", who, chat::Refusal::Picture,
                              "Reports: the screenshot cannot be read");
            keep(picture);
        });
}

// A page that is shorter than the limit is the last; a request that names no page gets the first.
void ReadingRequests::Comments(const ChatRequest& request) {
    // Parent -1 selects the comments that answer no other.
    request.Reply("story_comments", "comments", Page(request, -1));
}

void ReadingRequests::Subcomments(const ChatRequest& request) {
    request.Reply("story_subcomments", "comments", Page(request, request.Int("commentId")));
}

// The next page starts after the last id that the player has, not at a count, so comments added
// meanwhile shift nothing. With ids 3, 8 and 9 and a limit of 2, the first page is 3 and 8, and
// afterId 8 then gives 9.
std::vector<StoryModel::Comment> ReadingRequests::Page(const ChatRequest& request, int parentId) const {
    return store_.Comments(request.StoryId(), parentId, request.Field<int>("afterId").ValueOr(0),
                           request.Field<int>("limit").ValueOr(ChatStore::LongestCommentPage));
}

// Story and comment must belong together: the id of a comment on another story does not count.
bool ReadingRequests::NamesComment(const ChatRequest& request) const {
    return records_
        .Row("SELECT 1 FROM comments WHERE story = ? AND id = ?",
             {request.StoryId(), request.Int("commentId")})
        .has_value();
}

void ReadingRequests::AddSubComment(const ChatRequest& request) {
    if (NamesComment(request))
        Comment(request, request.Int("commentId"));
    else
        request.Refuse(chat::Refusal::Other,
                       Format("story {0} has no comment {1}", request.StoryId(), request.Int("commentId")));
}

// Serves both new comments and answers, with parentId -1 for the former. AddSubComment has checked
// the parent before it calls this.
void ReadingRequests::Comment(const ChatRequest& request, int parentId) {
    // Cut before the words are checked, so that the check sees exactly the text that is kept.
    const QString text = request.Text("text").left(LongestText);
    // The budget has limits per player and per story, so both ids are handed over.
    if (const auto overdrawn = Overdrawn(records_, clock_, "comments", "written", CommentBudget,
                                         {{"user", request.User()}, {"story", request.StoryId()}}))
        return request.Refuse(overdrawn->kind, "Comments: " + overdrawn->why);
    if (!store_.Allowed({text}))
        return request.Refuse(chat::Refusal::Words, "Comments: " + NotAllowed);
    const auto added = store_.AddComment({.story_id = request.StoryId(),
                                          .user_id = request.User(),
                                          .parent_id = parentId,
                                          .text = text,
                                          .write_dt = Stamp(clock_)});
    if (!added)
        return request.Refuse(chat::Refusal::Other, Format("there is no story {0}", request.StoryId()));
    // The id comes from the comment that the store gave back, as the one handed in had none. The
    // same comment goes to the player below.
    request.Note(Format("commented on story {0}{1}: comment {2}, of {3} {3:character|characters}",
                        request.StoryId(),
                        parentId == -1 ? QString() : Format(", answering comment {0}", parentId), added->id,
                        added->text.size()));
    request.Reply("on_comment_added", "comment", *added);
}

void ReadingRequests::ToggleCommentLike(const ChatRequest& request) {
    const SqlRow like{request.Int("commentId"), request.User()};
    // A like for a comment that the story does not have is dropped without an answer; an answer to
    // such a comment is refused aloud in AddSubComment.
    if (!NamesComment(request))
        return;
    if (records_.Row("DELETE FROM comment_likes WHERE comment = ? AND user = ? RETURNING 1", like))
        request.Note(Format("took back the like of comment {0}", request.Int("commentId")));
    else if (records_.Run("INSERT INTO comment_likes VALUES (?, ?)", like))
        request.Note(Format("liked comment {0}", request.Int("commentId")));
}

// An id without a row in authors still gets a reply, with is_author false and no author in it.
// Authors who ask about themselves get all their stories, since ?1 = ?2 then holds; others get
// those whose chapter 0 is released.
void ReadingRequests::Author(const ChatRequest& request) {
    const int id = request.Int("authorId");
    const auto row = records_.Row("SELECT name, description, link FROM authors WHERE id = ?", {id});
    Json::Object reply{{"is_author", row.has_value()}, {"author_id", id}};
    if (row)
        reply["author"] = Json::ToValue(
            StoryModel::Author{id,
                               records_.Ids("SELECT id FROM stories WHERE author = ?1 AND (?1 = ?2 OR id IN "
                                            "(SELECT story FROM chapters WHERE number = 0 AND status = ?3))",
                                            {id, request.User(), StoryModel::Status::Released}),
                               {},
                               (*row)[0].Text(),
                               (*row)[1].Text(),
                               (*row)[2].Text()});
    request.Reply("receive_author", std::move(reply));
}

// The one authorId is looked up from both sides: those who follow it, and those whom it follows.
void ReadingRequests::Subscriptions(const ChatRequest& request) {
    StoryModel::Subscriptions lists;
    for (const int user :
         records_.Ids("SELECT user FROM followers WHERE author = ?", {request.Int("authorId")}))
        lists.subscribers.push_back({user});
    for (const int author :
         records_.Ids("SELECT author FROM followers WHERE user = ?", {request.Int("authorId")}))
        lists.subscriptions.push_back({author});
    // The lists are the whole message here, not a field under a key as in the other replies.
    request.peer.Emit("receive_subscriptions", Json::ToValue(lists));
}

// The SELECT yields a row only for an existing author other than the player, so nobody follows
// themselves. RETURNING is empty if nothing was inserted, and then nothing is noted.
void ReadingRequests::Subscribe(const ChatRequest& request) {
    if (records_.Row("INSERT OR IGNORE INTO followers SELECT id, ?2 FROM authors WHERE id = ?1 AND id != ?2 "
                     "RETURNING 1",
                     {request.Int("authorId"), request.User()}))
        request.Note(Format("follows author {0}", request.Int("authorId")));
}

// Noted only if there was something to delete, so a repeated request leaves no second note.
void ReadingRequests::Unsubscribe(const ChatRequest& request) {
    if (records_.Row("DELETE FROM followers WHERE author = ? AND user = ? RETURNING 1",
                     {request.Int("authorId"), request.User()}))
        request.Note(Format("no longer follows author {0}", request.Int("authorId")));
}

} // namespace fablewick::server
