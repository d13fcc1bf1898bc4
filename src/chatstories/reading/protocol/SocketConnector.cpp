/*
 * Turns typed calls into events on one socket, and the server's events back into typed replies. A
 * call that expects an answer goes through Ask or AskField, which leave the request with pending_
 * under the name of the event that will answer it; Confirmed does the same for events without an
 * answer of their own, and Tell sends without waiting. The constructor connects the other
 * direction: listed events resolve requests, a refusal fails one of them, and a closed connection
 * fails them all.
 */
#include "chatstories/reading/protocol/SocketConnector.h"

#include "chatstories/reading/protocol/ChatEvents.h"
#include "chatstories/reading/protocol/ChatFieldLimits.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "platform/base/Format.h"
#include "platform/media/Pictures.h"
#include "platform/net/SocketIoClient.h"
#include "social/model/Social_TempSocialApiData.h"

namespace fablewick::chat {
namespace {

using namespace StoryModel;
using Json::FromText;
using Json::Member;
using Json::ToValue;
using Rule = PendingReplies::Rule;
using Number = std::optional<std::int64_t>;

// Keys run from 0 to 999 and then start again at 0. A key has to differ only from those of the
// lists still awaited.
constexpr int StoryListKeys = 1000;
/// Matches no request.
constexpr std::int64_t Nobody = std::numeric_limits<std::int64_t>::min();

template <class T>
Result<T> FromSocketJson(const Json::Value& data, const char* field) {
    return Json::FromValue<T>(Member(data, field));
}

// A missing or unreadable number becomes Nobody and not an empty optional, because PendingReplies
// would give a reply without a number to the oldest request. With Nobody, the reply is left
// unmatched.
Number NumberAt(const Json::Value& data, const char* field) {
    return Json::IntegerOf(Member(data, field)).value_or(Nobody);
}

/// An empty list names nothing, and so belongs to the one request that is out.
Number NumberInRows(const Json::Value& rows, const char* field) {
    // The first row stands for the whole list: if its parent_id is 12, the reply goes to the
    // request for 12. Data that is not a list gives no number either, so it reaches the oldest
    // request, whose reader then judges it.
    return rows.is_array() && !rows.get_array().empty() ? NumberAt(rows.get_array().front(), field)
                                                        : std::nullopt;
}

/// Of an event's data in the log.
constexpr qsizetype LoggedBytes = 200;

QString Brief(const Json::Value& data) {
    const QByteArray json = Json::Write(data);
    return json.size() <= LoggedBytes
               ? QString::fromUtf8(json)
               : Format("{0}... ({1} bytes)", QString::fromUtf8(json.left(LoggedBytes)), json.size());
}

struct ServerEvent {
    const char* name;
    /// "{0}" is the event's data. The connection's own greeting is never logged with it: it may hold a token.
    const char* logLine = nullptr;
    // Null for an event matched by order alone; the reply then goes to PendingReplies without a
    // number.
    Number (*numberOf)(const Json::Value& data) = nullptr;
};

using Message = const Json::Value&;

// Each event that a method below awaits has to stand here under exactly the same spelling. Without
// a row it gets no handler, and the request for it would run into its timeout. The handlers keep
// references to these rows, which is why the table has static storage.
const ServerEvent ServerEvents[] = {
    {"connection_callback", "connection_callback"},
    {"receive_data", "receive_data"},
    {"receive_story_list", "receive_story_list", [](Message data) { return NumberAt(data, "key"); }},
    {"receive_table_data", "receive_table_data",
     [](Message data) { return NumberAt(Member(data, "data"), "id"); }},
    {"on_story_deleted"},
    {"receive_chapter_table", nullptr,
     [](Message data) { return NumberInRows(Member(data, "list"), "story_id"); }},
    {"receive_author", "ResiveAuthorWorkshop {0}", [](Message data) { return NumberAt(data, "author_id"); }},
    {"receive_subscriptions"},
    {"become_author_soccess", "become_author_soccess"},
    {"create_story_soccess"},
    {"create_chapter_soccess"},
    {"receive_my_stories", "receive_my_stories"},
    {"push_back_chapter_soccess", "push_back_chapter_soccess"},
    {"check_story_result", "check_story_result",
     [](Message data) { return NumberAt(data, "chapterNumber"); }},
    {"release_chapter_soccess", "release_chapter_soccess"},
    {"story_comments", "story_comments"},
    {"story_subcomments", "story_subcomments",
     [](Message data) { return NumberInRows(Member(data, "comments"), "parent_id"); }},
    {"on_comment_added", "on_comment_added {0}"},
    {"badWords"},
    {"genres", "getGenres: {0}"},
};

// Gives the picture as JPEG in Base64, which is plain ASCII, so Latin-1 loses nothing. Base64
// makes four characters of three bytes, so an upload is about a third larger than its JPEG files.
// No picture gives an empty optional, not an empty text.
std::optional<QString> I2B(const Sprite& picture) {
    return picture ? std::optional(QString::fromLatin1(EncodeJpeg(picture.Image()).toBase64()))
                   : std::nullopt;
}

// A name whose picture is empty stays in the list with no image, so the server still sees the
// name.
Json::Value Upload(const PictureMap& pictures) {
    std::vector<Base64Image> list;
    for (const auto& [name, picture] : pictures)
        list.push_back({name, I2B(picture)});
    return ToValue(list);
}

} // namespace

// The parameter has been moved from by the time the other members are built, so they read
// options_, which has to be declared before socket and pending_ in the class.
SocketConnector::SocketConnector(Options options)
    : options_(std::move(options)),
      socket(std::make_unique<SocketIoClient>(options_.server, options_.timeoutSeconds)),
      pending_(options_.timeoutSeconds) {
    socket->SetFieldLimits(ChatFieldLimits);
    // Until a connection has shown who is asking, the server cuts a large message, such as an upload
    // that waited for it.
    socket->SetGreeting([this]() -> std::optional<SocketIoClient::Event> {
        // Built when the socket asks for it, so it shows what GetAuthData gives at that moment and
        // not what it gave when the connector was created.
        Json::Value identity = GetJson({});
        // A player who has not been registered yet has nothing to show.
        if (Json::TextOf(Member(Member(identity, "auth_data"), "secret_token")).isEmpty())
            return std::nullopt;
        return SocketIoClient::Event{Greeting, std::move(identity)};
    });
    socket->On("open", [this](Message) { OnConnection(); });
    socket->On(RefusalEvent, [this](Message data) { OnRefusal(data); });
    // Requests still waiting fail as soon as the connection closes, without waiting out their
    // deadlines.
    socket->On("close", [this](Message) { pending_.FailAll(); });
    for (const ServerEvent& event : ServerEvents) {
        socket->On(event.name, [this, &event](Message data) {
            if (event.logLine)
                OwnDebug::LogFormat(event.logLine, Brief(data));
            // Resolve is called even for events that no method awaits, such as receive_data; it
            // then finds no entry and does nothing.
            pending_.Resolve(event.name, event.numberOf ? event.numberOf(data) : std::nullopt, data);
        });
    }
}

// Defined here because unique_ptr needs the complete SocketIoClient type to delete it.
SocketConnector::~SocketConnector() = default;

void SocketConnector::Connect() {
    socket->Connect();
}

bool SocketConnector::IsConnected() const {
    return socket->IsOpen();
}

// The reason is the server's English, for the log; the player is told by its kind.
void SocketConnector::OnRefusal(const Json::Value& data) {
    const QString event = Json::TextOf(Member(data, "event"));
    OwnDebug::LogError(Format("err: {0} ({1})", Json::TextOf(Member(data, "err")).left(LoggedBytes),
                              event.isEmpty() ? QString("no request named") : event.left(64)));
    // The bytes need a variable of their own, since the string_view below only points at them.
    const QByteArray kind = Json::TextOf(Member(data, "kind")).toLatin1();
    // A refusal without an event name is only logged, because there is nothing to match it with.
    // The result of Refuse is not used: an event sent with Tell has no entry, so its refusal too
    // ends in the log.
    if (!event.isEmpty())
        pending_.Refuse(event, RefusalNamed(std::string_view(kind.constData(), size_t(kind.size()))));
}

void SocketConnector::OnConnection() {
    // The exchange returns the old value, so an "open" that finds the flag already set does not
    // emit onConnect again. IsConnected asks the socket and does not depend on this flag.
    if (std::exchange(isOpen, true))
        return;
    OwnDebug::Log("Connection made");
    emit onConnect();
}

// Puts the player's auth data beside the given fields. The fields are written after it, so one
// named auth_data would replace it.
Json::Value SocketConnector::GetJson(Fields fields) const {
    Json::Object payload;
    payload["auth_data"] = options_.GetAuthData();
    for (const auto& [key, value] : fields)
        payload[key] = value;
    return payload;
}

// True says only that the event was handed to the connection, not that the server accepted it.
bool SocketConnector::Tell(const char* event, Fields fields) {
    return socket->Emit(event, GetJson(fields));
}

template <class... Args>
void SocketConnector::Ask(const char* event, Json::Value payload, Awaited awaited,
                          const Reply<Args...>& reply, std::function<bool(const Json::Value&)> read) {
    // Only a reply that had an owner at the time of asking can become unwanted: QPointer turns
    // null when the owner is destroyed, and a request still waiting its turn is then dropped.
    // Without an owner the function stays empty, and the request keeps its place.
    std::function<bool()> wanted;
    if (reply.owner)
        wanted = [owner = reply.owner] { return bool(owner); };
    // The payload is fixed now, though a OneAtATime request may be sent much later, so its auth
    // data is that of the moment of asking. The closure keeps event as a bare pointer, so it has
    // to be a string literal or something that lives as long as the request.
    pending_.Add({awaited.event, awaited.rule, awaited.number,
                  [this, event, payload = std::move(payload)] { return socket->Emit(event, payload); },
                  std::move(read), [reply] { reply.Fail(); }, event,
                  [reply](Refusal kind) { reply.Refuse(kind); }, false, std::move(wanted)});
}

// Reads the answer from one field of the reply, or from the whole data when field is null. The
// type_identity_t keeps shape out of template deduction: T comes from reply alone, so a plain
// lambda can be passed as shape.
template <class T>
void SocketConnector::AskField(const char* event, Json::Value payload, Awaited awaited, const char* field,
                               const Reply<T>& reply, std::type_identity_t<Callback<T&>> shape) {
    Ask(event, std::move(payload), awaited, reply, [=](Message data) {
        Result<T> answer = field ? FromSocketJson<T>(data, field) : Json::FromValue<T>(data);
        if (answer) {
            // The answer is filtered or sorted before the caller sees it.
            Run(shape, *answer);
            reply.Answer(*answer);
        }
        // False makes PendingReplies log a malformed reply and call fail, so Fail must not be
        // called here as well.
        return bool(answer);
    });
}

void SocketConnector::GetStoryList(int limit, int offset, int genreId, const QString& text,
                                   Reply<List<TableData>> reply) {
    OwnDebug::Log("GetStoryList");
    // The server's reply carries the key back. If the player types a new search while an older one
    // is out, with keys 41 and 42, each list finds its own request in whatever order the two
    // arrive.
    const int key = onResiveStoryListDicKey = (onResiveStoryListDicKey + 1) % StoryListKeys;
    // Only the first two letters go out, in lower case, so the current language has to be at least
    // two characters long.
    const QString language = Localiz::CurrentLanguage().first(2).toLower();
    AskField("getStoryList",
             GetJson({{"sorting", "rating"},
                      {"limit", limit},
                      {"offset", offset},
                      {"genreId", genreId},
                      {"text", FromText(text)},
                      {"key", key},
                      {"language", FromText(language)}}),
             {"receive_story_list", Rule::Shared, key}, "list", reply, [](List<TableData>& rows) {
                 // Rows in another language are dropped on arrival, so an answer may hold fewer
                 // rows than limit though the server has more to give.
                 std::erase_if(
                     rows, [](const TableData& row) { return !Localiz::IsItCurrentLantuage(row.language); });
             });
}

void SocketConnector::GetTableData(int storyId, Reply<TableData> reply) {
    OwnDebug::Log("GetTableData");
    // Under Shared, the first reply for a story answers each request waiting for it. If story 7 is
    // asked for twice, both callers get the first reply, and the second one finds nobody waiting.
    AskField("getTableData", GetJson({{"storyId", storyId}}), {"receive_table_data", Rule::Shared, storyId},
             "data", reply);
}

void SocketConnector::GetChaptersTableData(int storyId, bool released, Reply<List<ChapterTableData>> reply) {
    OwnDebug::Log("GetChapterTableData");
    // An empty list has no row to tell its story. Only one story is asked about at a time, so such
    // a reply can be given to the oldest request, which is the one that is out.
    AskField("get_chapter_table_data", GetJson({{"sorting", "rating"}, {"storyId", storyId}}),
             {"receive_chapter_table", Rule::OneAtATime, storyId}, "list", reply,
             [released](List<ChapterTableData>& rows) {
                 std::ranges::sort(rows, {}, &ChapterTableData::chapter_number);
                 // With released set, chapter 0 and the chapters of any other status go: of 0, 1
                 // (released) and 2 (not released), only 1 is left. Otherwise all rows stay,
                 // sorted by number.
                 std::erase_if(rows, [released](const ChapterTableData& row) {
                     return released &&
                            (row.chapter_number == 0 || row.status != StoryModel::Status::Released);
                 });
             });
}

void SocketConnector::GetGenres(Reply<List<Genre>> reply) {
    // The null payload means that no auth data is sent. These requests all have number 0, so one
    // reply serves everyone who waits for the genres.
    AskField("getGenres", nullptr, {"genres", Rule::Shared}, "list", reply);
}

void SocketConnector::GetBadWords(Reply<List<BadWord>> reply) {
    AskField("getBadWords", nullptr, {"badWords"}, "list", reply);
}

bool SocketConnector::ToggleStoryLike(int storyId) {
    return Counted(storyId, Tell("story_toggle_like", {{"storyId", storyId}}));
}

bool SocketConnector::StoryAddView(int storyId) {
    return Counted(storyId, Tell("story_add_view", {{"storyId", storyId}}));
}

// The server takes a socket's events in order, so a question asked after this sees the change.
bool SocketConnector::Counted(int storyId, bool sent) {
    // Nothing changed on the server if nothing was sent, so views are not made to ask again.
    if (sent)
        emit storyFiguresChanged(storyId);
    return sent;
}

// The count changes though the screen that wrote the comment may have closed in the meantime.
Reply<Comment> SocketConnector::Counted(int storyId, Reply<Comment> reply) {
    // The caller hears of the comment first, and the signal follows. The inner Answer checks the
    // caller's own owner, so a closed screen is skipped while the signal still goes out.
    const auto added = [this, storyId, reply](const Comment& comment) {
        reply.Answer(comment);
        emit storyFiguresChanged(storyId);
    };
    // The owner is this connector and not the screen, so the wrapper's callbacks still run when
    // the screen is gone. Failure and refusal are passed on separately, so that a caller with its
    // own onRefusal gets the kind.
    return {this, added, [reply] { reply.Fail(); }, [reply](Refusal kind) { reply.Refuse(kind); }};
}

void SocketConnector::SendStoryReport(int storyId, const QString& reportMsg, const Sprite& screen,
                                      Reply<> reply) {
    Confirmed("send_story_report",
              GetJson({{"storyId", storyId},
                       {"report_msg", FromText(reportMsg)},
                       {"have_screen", bool(screen)},
                       {"screen", ToValue(I2B(screen))}}),
              reply);
}

namespace {

/// A server that knows no pages sends them all at each request: what came before the page is left out.
Callback<std::vector<Comment>&> AfterOnly(int afterId) {
    return [afterId](std::vector<Comment>& page) {
        // With afterId 40, a full list of 38, 40, 41 and 45 is cut to 41 and 45. The ascending
        // order matters to CountComments, which takes the last id of a page as the start of the
        // next.
        std::erase_if(page, [afterId](const Comment& comment) { return comment.id <= afterId; });
        std::ranges::sort(page, {}, &Comment::id);
    };
}

} // namespace

void SocketConnector::GetComments(int storyId, int afterId, int limit, Reply<List<Comment>> reply) {
    // The reply is matched by order alone, so each page goes to the oldest request for comments,
    // whichever story that was for.
    AskField("get_comments", GetJson({{"storyId", storyId}, {"afterId", afterId}, {"limit", limit}}),
             {"story_comments"}, "comments", reply, AfterOnly(afterId));
}

void SocketConnector::GetSubcomments(int storyId, int commentId, int afterId, int limit,
                                     Reply<List<Comment>> reply) {
    OwnDebug::Log("GetSubcomments");
    // Replies are told apart by the parent_id of their first row, which an empty page lacks. One
    // comment at a time is therefore asked about, as with the chapters of a story.
    AskField(
        "get_subcomments",
        GetJson({{"storyId", storyId}, {"commentId", commentId}, {"afterId", afterId}, {"limit", limit}}),
        {"story_subcomments", Rule::OneAtATime, commentId}, "comments", reply, AfterOnly(afterId));
}

// Counts by fetching page after page until one is short or the count passes most. If a page held
// 20 and most were 100, 45 comments would take pages of 20, 20 and 5 and answer 45, while 130
// would stop after the sixth page and answer 120. A result above most thus means "more than that",
// not the exact number.
void SocketConnector::CountComments(int storyId, std::optional<int> commentId, int most, Reply<int> reply) {
    struct Count {
        int afterId = 0;
        int counted = 0;
    };
    auto next = std::make_shared<std::function<void(Count)>>();
    // The pages ask for each other; the last one lets go of the loop.
    *next = [this, storyId, commentId, most, reply, weak = std::weak_ptr(next)](Count count) {
        // This callback waits with the page request and holds the only lasting strong pointer to
        // the function. The function keeps a weak one to itself, since a strong one would form a
        // cycle that is not freed. The lock succeeds because whoever calls the function holds it
        // at that time.
        const auto counted = [count, most, reply, next = weak.lock()](const List<Comment>& page) {
            // An empty page has no last row to read, so afterId stays as it was. This happens when
            // the total is an exact multiple of the page size.
            const Count now{page.empty() ? count.afterId : page.back().id, count.counted + int(page.size())};
            if (int(page.size()) < CommentsPage || now.counted > most)
                return reply.Answer(now.counted);
            (*next)(now);
        };
        // If any page fails, the whole count fails and the partial sum is dropped. A refusal
        // arrives as onFailure too, because this reply has no onRefusal.
        const Reply<List<Comment>> pageReply{reply.owner, counted, reply.onFailure};
        if (commentId)
            GetSubcomments(storyId, *commentId, count.afterId, CommentsPage, pageReply);
        else
            GetComments(storyId, count.afterId, CommentsPage, pageReply);
    };
    (*next)({});
}

void SocketConnector::AddComment(int storyId, const QString& text, Reply<Comment> reply) {
    AskField("add_comment", GetJson({{"storyId", storyId}, {"text", FromText(text)}}), {"on_comment_added"},
             "comment", Counted(storyId, std::move(reply)));
}

void SocketConnector::AddSubComment(int storyId, int commentId, const QString& text, Reply<Comment> reply) {
    // Comments and answers to comments are both confirmed by on_comment_added, which is matched by
    // order alone, so the two kinds share one queue.
    AskField("add_sub_comment",
             GetJson({{"storyId", storyId}, {"commentId", commentId}, {"text", FromText(text)}}),
             {"on_comment_added"}, "comment", Counted(storyId, std::move(reply)));
}

bool SocketConnector::ToggleCommentLike(int storyId, int commentId) {
    return Tell("comment_toggle_like", {{"storyId", storyId}, {"commentId", commentId}});
}

void SocketConnector::GetAuthor(int authorId, Reply<std::optional<Author>> reply) {
    Ask("get_author", GetJson({{"authorId", authorId}}), {"receive_author", Rule::Shared, authorId}, reply,
        [reply](Message data) {
            const auto isAuthor = FromSocketJson<bool>(data, "is_author");
            const auto author = FromSocketJson<Author>(data, "author");
            // A player who is no author is a proper answer, given as an empty optional. Only a
            // missing is_author, or a true one without a readable author, makes the reply
            // malformed.
            if (!isAuthor || (*isAuthor && !author))
                return false;
            reply.Answer(*isAuthor ? std::optional(*author) : std::nullopt);
            return true;
        });
}

void SocketConnector::GetSubscriptions(int authorId, Reply<Subscriptions> reply) {
    // The null field name makes AskField read the whole of the data as the Subscriptions record.
    AskField("getSubscriptions", GetJson({{"authorId", authorId}}), {"receive_subscriptions"}, nullptr,
             reply);
}

bool SocketConnector::Subscribe(int authorId) {
    return Tell("subscribe", {{"authorId", authorId}});
}

bool SocketConnector::Unsubscribe(int authorId) {
    return Tell("unsubscribe", {{"authorId", authorId}});
}

void SocketConnector::BecomeAuthor(const Social_TempSocialApiData& socialData, Reply<int> reply) {
    const QString socialId = QString::number(socialData.id);
    OwnDebug::Log("BecomeAuthor send id " + socialId);
    AskField("become_author",
             GetJson({{"socialData", ToValue(socialData)}, {"socialId", FromText(socialId)}}),
             {"become_author_soccess"}, "id", reply);
}

bool SocketConnector::UpdateAuthorDescription(const QString& description, const QString& socialRef) {
    return Tell("update_author_description",
                {{"description", FromText(description)}, {"socialRef", FromText(socialRef)}});
}

void SocketConnector::GetMyStories(Reply<List<int>> reply) {
    OwnDebug::Log("GetMyStories");
    AskField("getMyStories", GetJson({}), {"receive_my_stories"}, "stories", reply,
             [](List<int>& ids) { std::ranges::sort(ids); });
}

void SocketConnector::CreateStory(int genreId, const QString& name, const QString& description,
                                  const QString& language, const Sprite& poster, Reply<int> reply) {
    AskField("create_story",
             GetJson({{"genreId", genreId},
                      {"name", FromText(name)},
                      {"description", FromText(description)},
                      {"language", FromText(language.toLower())},
                      {"poster", ToValue(I2B(poster))}}),
             {"create_story_soccess"}, "storyId", reply);
}

void SocketConnector::SendStory(const StoryModel::Data& mainData, const Sprite& poster, Reply<> reply) {
    OwnDebug::Log("SendStory");
    Confirmed(
        "send_story",
        GetJson(
            {{"storyId", mainData.id}, {"mainData", ToValue(mainData)}, {"poster", ToValue(I2B(poster))}}),
        reply);
}

bool SocketConnector::ReleaseStory(const StoryModel::Data& storyData) {
    return Tell("release_story", {{"storyData", ToValue(storyData)}});
}

void SocketConnector::DeleteStory(int storyId, Reply<> reply) {
    // The arrival of the event is the whole answer; its data is not read, so this reply cannot be
    // malformed.
    Ask("delete_story", GetJson({{"storyId", storyId}}), {"on_story_deleted"}, reply, [reply](Message) {
        reply.Answer();
        return true;
    });
}

void SocketConnector::CreateChapter(int storyId, Reply<int> reply) {
    AskField("create_chapter", GetJson({{"storyId", storyId}}), {"create_chapter_soccess"}, "number", reply);
}

void SocketConnector::SendChapter(const StoryModel::Data& mainData, const ChapterData& chapterData,
                                  int chapterNumber, const PictureMap& heroImages,
                                  const PictureMap& chapterImages, Reply<> reply) {
    OwnDebug::Log("SendChapter");
    Confirmed("send_chapter",
              GetJson({{"storyId", mainData.id},
                       {"mainData", ToValue(mainData)},
                       {"chapterData", ToValue(chapterData)},
                       {"chapterNumber", chapterNumber},
                       {"heroImages", Upload(heroImages)},
                       {"chapterImages", Upload(chapterImages)}}),
              reply);
}

void SocketConnector::SaveChanges(int storyId, int chapterNumber, const List<Changes>& changes,
                                  const PictureMap& heroImages, const PictureMap& chapterImages,
                                  Reply<> reply) {
    Confirmed("save_changes",
              GetJson({{"storyId", storyId},
                       {"chapterNumber", chapterNumber},
                       {"changes", ToValue(changes)},
                       {"heroImages", Upload(heroImages)},
                       {"chapterImages", Upload(chapterImages)}}),
              reply);
}

// The server answers none of these, but takes a connection's requests in order: once the answer to a
// question asked after one has come, so has any refusal of it. The question is the author's story ids,
// which answers in order, costs little and changes nothing.
void SocketConnector::Confirmed(const char* event, Json::Value payload, const Reply<>& reply) {
    // This waits in the same queue as GetMyStories, which keeps the replies in step with the
    // questions. The final true is answeredAfter: if save_changes is refused, the caller hears at
    // once, but the entry stays until its receive_my_stories arrives and is discarded. Were it
    // removed earlier, the next request in the queue would get that reply.
    pending_.Add({"receive_my_stories", Rule::InOrder, 0,
                  [this, event, payload = std::move(payload)] {
                      // The question goes out only if the event itself did. If either is not sent,
                      // the result is false, and the entry fails through its deadline.
                      return socket->Emit(event, payload) && socket->Emit("getMyStories", GetJson({}));
                  },
                  [reply](Message) {
                      // The story ids are ignored; that they came is the confirmation.
                      reply.Answer();
                      return true;
                  },
                  [reply] { reply.Fail(); }, event, [reply](Refusal kind) { reply.Refuse(kind); }, true});
}

bool SocketConnector::DeleteChapter(int storyId, int chapterNumber) {
    return Tell("delete_chapter", {{"storyId", storyId}, {"chapterNumber", chapterNumber}});
}

void SocketConnector::CheckChapter(int storyId, int chapterNumber, Reply<bool, QString> reply) {
    OwnDebug::Log("CheckChapter");
    Ask("check_chapter",
        GetJson({{"storyId", storyId},
                 {"chapterNumber", chapterNumber},
                 {"language", FromText(Localiz::CurrentLanguage())}}),
        {"check_story_result", Rule::Shared, chapterNumber}, reply, [reply, chapterNumber](Message data) {
            const auto story = FromSocketJson<int>(data, "storyId");
            const auto success = FromSocketJson<bool>(data, "success");
            const auto message = FromSocketJson<QString>(data, "message");
            // A chapter that does not pass still gives an answer, with success false and the
            // server's message. Only a missing or unreadable field counts as a failed request.
            if (!story || !success || !message)
                return false;
            OwnDebug::LogFormat("check_story_result storyId {0}", *story);
            OwnDebug::LogFormat("check_story_result chapterNumber {0}", chapterNumber);
            OwnDebug::LogFormat("check_story_result success {0}", *success);
            OwnDebug::LogFormat("check_story_result message {0}", *message);
            reply.Answer(*success, *message);
            return true;
        });
}

void SocketConnector::ReleaseChapter(int storyId, int chapterNumber, Reply<int, int> reply) {
    OwnDebug::Log("ReleaseChapter");
    AskAboutChapter("release_chapter", "release_chapter_soccess", storyId, chapterNumber, reply);
}

void SocketConnector::PushBackChapter(int storyId, int chapterNumber, Reply<int, int> reply) {
    OwnDebug::Log("PushBackChapter");
    AskAboutChapter("push_back_chapter", "push_back_chapter_soccess", storyId, chapterNumber, reply);
}

// Shared by releasing and pushing back, which differ only in their event names. The caller
// receives the story and chapter numbers that the server sent back, not the arguments given here,
// and a reply lacking either number fails as malformed.
void SocketConnector::AskAboutChapter(const char* event, const char* replyEvent, int storyId,
                                      int chapterNumber, const Reply<int, int>& reply) {
    Ask(event, GetJson({{"storyId", storyId}, {"chapterNumber", chapterNumber}}), {replyEvent}, reply,
        [reply](Message data) {
            const auto story = FromSocketJson<int>(data, "storyId");
            const auto chapter = FromSocketJson<int>(data, "chapterNumber");
            if (story && chapter)
                reply.Answer(*story, *chapter);
            return story && chapter;
        });
}

} // namespace fablewick::chat
