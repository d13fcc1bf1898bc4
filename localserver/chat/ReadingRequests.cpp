#include "localserver/chat/ReadingRequests.h"

#include "platform/base/Format.h"

namespace fablewick::server {
namespace {

constexpr int LongestList = 100;
constexpr int LongestText = 2000;

/// When a player sent something, as comments carry it.
QString Stamp(const Clock& clock) {
    return clock.UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

} // namespace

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
    const auto story = store_.Story(request.StoryId());
    if (story && store_.MayRead(story->id, 0, request.User()))
        request.Reply("receive_table_data", "data", *story);
}

void ReadingRequests::ChapterTable(const ChatRequest& request) {
    const bool own = store_.AuthorOf(request.StoryId()) == request.User();
    std::vector<StoryModel::ChapterTableData> list;
    for (const SqlRow& row :
         records_.Rows("SELECT number, status FROM chapters WHERE story = ?", {request.StoryId()})) {
        if (own || row[1].Text() == StoryModel::Status::Released)
            list.push_back({request.StoryId(), int(row[0].Integer()), row[1].Text()});
    }
    request.Reply("receive_chapter_table", "list", list);
}

void ReadingRequests::ToggleStoryLike(const ChatRequest& request) {
    const SqlRow like{request.StoryId(), request.User()};
    if (records_.Row("DELETE FROM likes WHERE story = ? AND user = ? RETURNING 1", like))
        request.Note(Format("took back the like of story {0}", request.StoryId()));
    else if (records_.Row("INSERT INTO likes SELECT id, ?2 FROM stories WHERE id = ?1 RETURNING 1", like))
        request.Note(Format("liked story {0}", request.StoryId()));
}

void ReadingRequests::AddView(const ChatRequest& request) {
    records_.Run("INSERT OR IGNORE INTO views SELECT id, ?2 FROM stories WHERE id = ?1",
                 {request.StoryId(), request.User()});
}

void ReadingRequests::Report(const ChatRequest& request) {
    const QString text = request.Text("report_msg").left(LongestText);
    const QString screen = request.Text("screen");
    const auto report = records_.Row(
        "INSERT INTO reports(story, user, text, screen, received) SELECT id, ?2, ?3, ?4, ?5 FROM "
        "stories WHERE id = ?1 RETURNING rowid",
        {request.StoryId(), request.User(), text, screen, Stamp(clock_)});
    if (report)
        request.Note(Format("reported story {0}: report {1}, of {2} {2:character|characters}{3}",
                            request.StoryId(), report->front().Integer(), text.size(),
                            screen.isEmpty() ? "" : ", with a screenshot"));
    else
        request.Refuse(Format("there is no story {0}", request.StoryId()));
}

// A page that is shorter than the limit is the last; a request that names no page gets the first.
void ReadingRequests::Comments(const ChatRequest& request) {
    request.Reply("story_comments", "comments", Page(request, -1));
}

void ReadingRequests::Subcomments(const ChatRequest& request) {
    request.Reply("story_subcomments", "comments", Page(request, request.Int("commentId")));
}

std::vector<StoryModel::Comment> ReadingRequests::Page(const ChatRequest& request, int parentId) const {
    return store_.Comments(request.StoryId(), parentId, request.Field<int>("afterId").ValueOr(0),
                           request.Field<int>("limit").ValueOr(ChatStore::LongestCommentPage));
}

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
        request.Refuse(Format("story {0} has no comment {1}", request.StoryId(), request.Int("commentId")));
}

void ReadingRequests::Comment(const ChatRequest& request, int parentId) {
    const auto added = store_.AddComment({.story_id = request.StoryId(),
                                          .user_id = request.User(),
                                          .parent_id = parentId,
                                          .text = request.Text("text").left(LongestText),
                                          .write_dt = Stamp(clock_)});
    if (!added)
        return request.Refuse(Format("there is no story {0}", request.StoryId()));
    request.Note(Format("commented on story {0}{1}: comment {2}, of {3} {3:character|characters}",
                        request.StoryId(),
                        parentId == -1 ? QString() : Format(", answering comment {0}", parentId), added->id,
                        added->text.size()));
    request.Reply("on_comment_added", "comment", *added);
}

void ReadingRequests::ToggleCommentLike(const ChatRequest& request) {
    const SqlRow like{request.Int("commentId"), request.User()};
    if (!NamesComment(request))
        return;
    if (records_.Row("DELETE FROM comment_likes WHERE comment = ? AND user = ? RETURNING 1", like))
        request.Note(Format("took back the like of comment {0}", request.Int("commentId")));
    else if (records_.Run("INSERT INTO comment_likes VALUES (?, ?)", like))
        request.Note(Format("liked comment {0}", request.Int("commentId")));
}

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

void ReadingRequests::Subscriptions(const ChatRequest& request) {
    StoryModel::Subscriptions lists;
    for (const int user :
         records_.Ids("SELECT user FROM followers WHERE author = ?", {request.Int("authorId")}))
        lists.subscribers.push_back({user});
    for (const int author :
         records_.Ids("SELECT author FROM followers WHERE user = ?", {request.Int("authorId")}))
        lists.subscriptions.push_back({author});
    request.peer.Emit("receive_subscriptions", Json::ToValue(lists));
}

void ReadingRequests::Subscribe(const ChatRequest& request) {
    if (records_.Row("INSERT OR IGNORE INTO followers SELECT id, ?2 FROM authors WHERE id = ?1 AND id != ?2 "
                     "RETURNING 1",
                     {request.Int("authorId"), request.User()}))
        request.Note(Format("follows author {0}", request.Int("authorId")));
}

void ReadingRequests::Unsubscribe(const ChatRequest& request) {
    if (records_.Row("DELETE FROM followers WHERE author = ? AND user = ? RETURNING 1",
                     {request.Int("authorId"), request.User()}))
        request.Note(Format("no longer follows author {0}", request.Int("authorId")));
}

} // namespace fablewick::server
