/*
 * Runs SocketConnector against a Python peer on the local machine, and the file loader against a
 * scripted web host. A request goes out through the socket, the peer hands back what it received
 * for comparison, and a scripted event is emitted as the answer. Replies made by Noted turn their
 * outcome into a line in heard, and Hear runs the loop until enough lines are there, then takes
 * them. The order of requests and events within a test matters, because many replies are matched
 * to their callers by turn.
 */
#include "chatstories/reading/protocol/ChatFieldLimits.h"
#include "chatstories/reading/protocol/ContentPaths.h"
#include "chatstories/reading/protocol/StoryContainer.h"
#include "core/texts/Localiz.h"
#include "platform/media/Pictures.h"
#include "platform/net/Http.h"
#include "social/model/Social_TempSocialApiData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PythonPeer.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScriptedWeb.h"

namespace fablewick::chat {
namespace {

using namespace StoryModel;

/// Our client against a socket.io server that we did not write.
class ChatProtocol : public LoopTest {
protected:
    ChatProtocol() {
        // The language has to be set before the requests are made: it reaches the server as "ru"
        // in getStoryList and as "Russian" in check_chapter.
        Localiz::InitGeneralDict({}, "Russian");
        socket.Connect();
        EXPECT_TRUE(RunUntil([this] { return socket.IsConnected(); }, 60));
    }

    /// A reply that notes what it was given, as JSON behind the tag, or that it failed.
    template <class... Args>
    Reply<Args...> Noted(const QString& tag) {
        // The fold appends one JSON value per argument, so (false, "no") behind the tag "check"
        // gives: check false "no". With no arguments the line is the bare tag. Failure and refusal
        // are noted differently, so a test can tell a lost request from one that the server turned
        // down.
        return {
            &loop,
            [this, tag](const Args&... args) { heard += (QString(tag) + ... + (' ' + Json::Write(args))); },
            [this, tag] { heard += tag + " failed"; },
            [this, tag](Refusal kind) { heard += tag + " refused " + QString(NameOf(kind).data()); }};
    }

    // Takes whatever has been heard, not just the number asked for, so a surplus reply that came
    // in time shows up in the comparison. If the wait runs out, the list may be shorter than
    // asked; callers that want one line therefore use value(0), which yields an empty string
    // instead of reading past the end.
    QStringList Hear(qsizetype count) {
        const auto awaiting = loop.AwaitOutside();
        EXPECT_TRUE(RunUntil([&] { return heard.size() >= count; }));
        return std::exchange(heard, {});
    }

    // The peer is declared before the socket because the socket's address needs its port.
    PythonPeer server{*this};
    SocketConnector socket{{Format("ws://127.0.0.1:{0}", server.Port()), 60, [] {
                                // 16,777,217 is 2^24 + 1, which a 32-bit float cannot hold: an id
                                // that went through one would arrive as 16777216 and fail the
                                // comparisons of auth_data.
                                return Json::Object{{"id", 16'777'217}};
                            }}};
    QStringList heard;
};

// Compares the raw text of each request, not parsed JSON, so the order of keys, null for an absent
// picture, and unescaped text such as "<b>🔑" are part of what is checked.
TEST_F(ChatProtocol, EveryRequestHasItsNameAndItsKeysInOrder) {
    const StoryModel::Data story{.id = 3, .heroes = {{1, "Я", "hero_1"}}};
    const QByteArray storyJson =
        R"({"id":3,"version":0,"name":"","description":"","authorId":0,"authorName":"","genreId":0,)"
        R"("status":"","writingDate":"","language":"","heroes":[{"id":1,"name":"Я","imageName":"hero_1"}]})";
    const Sprite picture = Sprite::Builtin("currency/key");
    const QByteArray base64 = '"' + EncodeJpeg(picture.Image()).toBase64() + '"';
    const QByteArray chapter = R"("storyId":3,"chapterNumber":2)";
    // auth_data opens each of these objects and the request's own fields follow. With no fields
    // the comma is left out too, as for getMyStories.
    const auto expect = [this](const char* event, const QByteArray& fields) {
        EXPECT_EQ(server.ExpectText(event),
                  R"({"auth_data":{"id":16777217})" + (fields.isEmpty() ? "" : ',' + fields) + '}')
            << event;
    };

    // The key is not an argument: the socket numbers its list requests itself, from 1, and the
    // answer is matched by that number.
    socket.GetStoryList(20, 0, -1, "abc", {});
    expect("getStoryList",
           R"("sorting":"rating","limit":20,"offset":0,"genreId":-1,"text":"abc","key":1,"language":"ru")");
    // The flag that asks for released chapters is not sent; the choice is made on this side when
    // the table arrives.
    socket.GetChaptersTableData(3, true, {});
    expect("get_chapter_table_data", R"("sorting":"rating","storyId":3)");
    socket.GetMyStories({});
    expect("getMyStories", "");

    socket.GetComments(3, 12, 50, {});
    expect("get_comments", R"("storyId":3,"afterId":12,"limit":50)");
    socket.GetSubcomments(3, 8, 0, 20, {});
    expect("get_subcomments", R"("storyId":3,"commentId":8,"afterId":0,"limit":20)");

    socket.GetTableData(3, {});
    socket.ToggleStoryLike(3);
    socket.StoryAddView(3);
    socket.CreateChapter(3, {});
    socket.DeleteStory(3, {});
    // The five requests are already under way; they are read here in the order in which they were
    // made, since each carries the same single field.
    for (const char* event :
         {"getTableData", "story_toggle_like", "story_add_view", "create_chapter", "delete_story"})
        expect(event, R"("storyId":3)");

    socket.ToggleCommentLike(3, 8);
    expect("comment_toggle_like", R"("storyId":3,"commentId":8)");
    socket.AddComment(3, "<b>🔑", {});
    expect("add_comment", R"("storyId":3,"text":"<b>🔑")");
    socket.AddSubComment(3, 8, "t", {});
    expect("add_sub_comment", R"("storyId":3,"commentId":8,"text":"t")");

    socket.GetAuthor(5, {});
    socket.GetSubscriptions(5, {});
    socket.Subscribe(5);
    socket.Unsubscribe(5);
    for (const char* event : {"get_author", "getSubscriptions", "subscribe", "unsubscribe"})
        expect(event, R"("authorId":5)");
    // This id is 10^16 + 1, beyond the whole numbers that a double holds exactly; through one it
    // would end in 0 instead of 1. It is sent twice, as a number in socialData and as text in
    // socialId.
    socket.BecomeAuthor({10'000'000'000'000'001, "A", "B", "p"}, {});
    expect(
        "become_author",
        R"("socialData":{"id":10000000000000001,"firstName":"A","lastName":"B","photo":"p"},"socialId":"10000000000000001")");
    socket.UpdateAuthorDescription("d", "r");
    expect("update_author_description", R"("description":"d","socialRef":"r")");

    // The language "EN" is sent in lower case.
    socket.CreateStory(1, "n", "d", "EN", picture, {});
    expect("create_story", R"("genreId":1,"name":"n","description":"d","language":"en","poster":)" + base64);
    socket.SendStory(story, {}, {});
    expect("send_story", R"("storyId":3,"mainData":)" + storyJson + R"(,"poster":null)");
    socket.ReleaseStory(story);
    expect("release_story", R"("storyData":)" + storyJson);
    socket.SendChapter(story, {}, 2, {{"hero_1", picture}}, {}, {});
    expect(
        "send_chapter",
        R"("storyId":3,"mainData":)" + storyJson +
            R"(,"chapterData":{"writingDate":0,"heroesIds":[],"nextReplicaId":0,"nextImagesNumber":0,"replicas":[]},)"
            R"("chapterNumber":2,"heroImages":[{"name":"hero_1","base64":)" +
            base64 + R"(}],"chapterImages":[])");
    socket.SaveChanges(3, 2, {{"new", {4, 1, "text", "t", ""}}}, {}, {}, {});
    expect("save_changes",
           chapter + R"(,"changes":[{"action":"new","replica":{"id":4,"author":1,"type":"text","text":"t",)"
                     R"("imageName":""}}],"heroImages":[],"chapterImages":[])");
    socket.CheckChapter(3, 2, {});
    expect("check_chapter", chapter + R"(,"language":"Russian")");
    socket.ReleaseChapter(3, 2, {});
    socket.PushBackChapter(3, 2, {});
    socket.DeleteChapter(3, 2);
    for (const char* event : {"release_chapter", "push_back_chapter", "delete_chapter"})
        expect(event, chapter);
    socket.SendStoryReport(3, "m", {}, {});
    expect("send_story_report", R"("storyId":3,"report_msg":"m","have_screen":false,"screen":null)");

    socket.GetBadWords({});
    socket.GetGenres({});
    // These two carry no data whatever, not even auth_data, so their argument list is empty.
    EXPECT_TRUE(server.Expect("getBadWords").empty());
    EXPECT_TRUE(server.Expect("getGenres").empty());
}

TEST_F(ChatProtocol, CommentsComeInPagesAndACountGoesOnUntilAShortOne) {
    // A server that knows no pages sends them all: the page holds what comes after, in order.
    std::vector<int> ids;
    // Only comments after id 5 are wanted: from 7, 4, 6 the page drops 4 and sorts the rest into
    // 6, 7.
    socket.GetComments(3, 5, 50, {&loop, [&ids](const std::vector<Comment>& page) {
                                      for (const Comment& comment : page)
                                          ids.push_back(comment.id);
                                  }});
    server.ExpectText("get_comments");
    server.Emit("story_comments", R"({"comments":[{"id":7},{"id":4},{"id":6}]})");
    ASSERT_TRUE(RunUntil([&] { return !ids.empty(); }));
    EXPECT_EQ(ids, (std::vector{6, 7}));

    socket.CountComments(3, 6, 1000, Noted<int>("count"));
    QByteArray full;
    // The page must hold exactly CommentsPage entries to count as full. Ids 1 to 50 make the
    // client ask again after 50; the next answer has one entry, which is short, so counting ends
    // at 50 + 1 = 51.
    for (int id = 1; id <= SocketConnector::CommentsPage; ++id)
        full += (id > 1 ? "," : "") + Format(R"({{"id":{0},"parent_id":6}})", id).toUtf8();
    EXPECT_THAT(server.ExpectText("get_subcomments").toStdString(), testing::HasSubstr(R"("afterId":0,)"));
    server.Emit("story_subcomments", R"({"comments":[)" + full + "]}");
    EXPECT_THAT(server.ExpectText("get_subcomments").toStdString(), testing::HasSubstr(R"("afterId":50,)"));
    server.Emit("story_subcomments", R"({"comments":[{"id":51,"parent_id":6}]})");
    EXPECT_EQ(Hear(1), QStringList{"count 51"});
}

TEST_F(ChatProtocol, EveryReplyFindsItsCallers) {
    using Comments = std::vector<Comment>;
    // Waits for as many lines as there are beginnings. Only the start of each line is compared, so
    // fields that the answer left out do not have to be spelled out. A failed ASSERT leaves just
    // this lambda.
    const auto expect = [this](const char* event, const QByteArray& data, const QStringList& beginnings) {
        server.Emit(event, data);
        const QStringList lines = Hear(beginnings.size());
        ASSERT_EQ(lines.size(), beginnings.size()) << event;
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_THAT(lines[i].toStdString(), testing::StartsWith(beginnings[i].toStdString()));
    };

    // The answers come in reverse, and the key sorts them out: key 2 reaches "second" although
    // "first" asked earlier. Of its two stories the English one is dropped, and "RU" matches the
    // current language whatever its case. A list that is no array, the 7 below, fails its caller
    // instead of giving an empty list.
    socket.GetStoryList(5, 0, 1, "", Noted<std::vector<TableData>>("first"));
    socket.GetStoryList(5, 0, 2, "", Noted<std::vector<TableData>>("second"));
    expect("receive_story_list", R"({"key":2,"list":[{"id":1,"language":"en"},{"id":2,"language":"RU"}]})",
           {R"(second [{"id":2,)"});
    expect("receive_story_list", R"({"key":1,"list":7})", {"first failed"});

    // Two callers wait for the same thing, and one event answers both, in the order in which they
    // asked.
    for (const char* tag : {"a", "b"}) {
        socket.GetTableData(4, Noted<TableData>(tag));
        socket.GetAuthor(5, Noted<std::optional<Author>>(tag));
        socket.GetGenres(Noted<std::vector<Genre>>(tag));
    }
    expect("receive_table_data", R"({"data":{"id":4}})", {R"(a {"id":4)", R"(b {"id":4)"});
    // An author's page with is_author false is an answer, not a failure: the caller gets an empty
    // optional, written as null.
    expect("receive_author", R"({"is_author":false,"author_id":5})", {"a null", "b null"});
    expect("genres", R"({"list":[]})", {"a []", "b []"});

    socket.GetBadWords(Noted<std::vector<BadWord>>("words"));
    expect("badWords", R"({"list":[{"id":1,"word":"x"}]})", {R"(words [{"id":1,"word":"x"}])"});
    socket.GetMyStories(Noted<std::vector<int>>("mine"));
    // A fractional id is cut to a whole number, 2.5 to 2, and does not spoil the rest of the list.
    expect("receive_my_stories", R"({"stories":[5,2.5,9]})", {"mine [2,5,9]"});
    socket.GetSubscriptions(5, Noted<Subscriptions>("follows"));
    expect("receive_subscriptions", R"({"subscribers":[{"user_id":8}]})",
           {R"(follows {"subscribers":[{"user_id":8}])"});
    socket.GetComments(3, 0, 50, Noted<Comments>("comments"));
    expect("story_comments", R"({"comments":[{"id":6}]})", {R"(comments [{"id":6)"});
    socket.GetSubcomments(3, 6, 0, 50, Noted<Comments>("replies"));
    expect("story_subcomments", R"({"comments":[{"id":7,"parent_id":6}]})", {R"(replies [{"id":7)"});
    socket.AddComment(3, "t", Noted<Comment>("added"));
    expect("on_comment_added", R"({"comment":{"id":8}})", {R"(added {"id":8)"});

    socket.BecomeAuthor({}, Noted<int>("author"));
    // Two answers come for one request. The first is taken, and the second finds nobody waiting,
    // so a single line is heard. The id, 2^24 + 3, would also change if it passed through a float.
    // The event's spelling is the one used on the wire and has to match letter for letter.
    server.Emit("become_author_soccess", R"({"id":16777219})");
    expect("become_author_soccess", R"({"id":1})", {"author 16777219"});
    socket.CreateStory(1, "", "", "", {}, Noted<int>("story"));
    expect("create_story_soccess", R"({"storyId":3})", {"story 3"});
    socket.CreateChapter(3, Noted<int>("chapter"));
    expect("create_chapter_soccess", R"({"number":2})", {"chapter 2"});
    socket.CheckChapter(3, 2, Noted<bool, QString>("check"));
    expect("check_story_result", R"({"success":false,"message":"no","storyId":3,"chapterNumber":2})",
           {R"(check false "no")"});
    socket.ReleaseChapter(3, 2, Noted<int, int>("sent"));
    expect("release_chapter_soccess", R"({"storyId":3,"chapterNumber":2})", {"sent 3 2"});
    socket.PushBackChapter(3, 2, Noted<int, int>("back"));
    expect("push_back_chapter_soccess", R"({"storyId":3,"chapterNumber":2})", {"back 3 2"});
    socket.DeleteStory(3, Noted<>("deleted"));
    expect("on_story_deleted", "{}", {"deleted"});
}

// The server answers a connection's requests in order, so a refusal names the oldest request of its event.
TEST_F(ChatProtocol, ARefusalFailsTheRequestThatItNamesAtOnceAndAnUploadWaitsToBeTaken) {
    using Comments = std::vector<Comment>;
    const auto refuse = [this](const QByteArray& event, const QByteArray& kind) {
        server.Emit("error", R"({"err":"no","event":")" + event + R"(","kind":")" + kind + R"("})");
    };
    socket.GetComments(3, 0, 50, Noted<Comments>("comments"));
    socket.AddComment(3, "a", Noted<Comment>("first"));
    socket.AddComment(3, "b", Noted<Comment>("second"));
    // An error without an event name refuses nobody: the next line heard is the refusal of
    // "first".
    server.Emit("error", R"({"err":"an older server names no request"})");
    refuse("add_comment", "too_fast");
    EXPECT_EQ(Hear(1), QStringList{"first refused too_fast"});
    // A kind that the client does not know is reported as other. The request for comments, older
    // than both refused ones, keeps waiting and gets its answer afterwards.
    refuse("add_comment", "a kind of tomorrow");
    EXPECT_EQ(Hear(1), QStringList{"second refused other"});
    server.Emit("story_comments", R"({"comments":[]})");
    EXPECT_EQ(Hear(1), QStringList{"comments []"});

    // An upload has no reply of its own; the question after it answers for it.
    socket.SendChapter({.id = 3}, {}, 1, {}, {}, Noted<>("chapter"));
    socket.SendStoryReport(3, "m", {}, Noted<>("report"));
    socket.GetMyStories(Noted<std::vector<int>>("mine"));
    // Each upload is followed by a getMyStories of its own. The server answers in order, so once
    // that answer is there, the upload before it must have been dealt with.
    for (const char* event : {"send_chapter", "getMyStories", "send_story_report", "getMyStories"})
        server.Expect(event);
    server.Emit("receive_my_stories", R"({"stories":[]})");
    EXPECT_EQ(Hear(1), QStringList{"chapter"});
    refuse("send_story_report", "today");
    EXPECT_EQ(Hear(1), QStringList{"report refused today"});
    // The refused report is already settled, but its getMyStories still gets this answer, [1],
    // which is passed to nobody. If the refusal had also removed the question from the queue,
    // "mine" would take [1] in place of its own [2].
    server.Emit("receive_my_stories", R"({"stories":[1]})");
    server.Emit("receive_my_stories", R"({"stories":[2]})");
    EXPECT_EQ(Hear(1), QStringList{"mine [2]"});
}

TEST_F(ChatProtocol, ChapterTablesTakeTurnsAndALostOneBlocksNoOther) {
    using Table = std::vector<ChapterTableData>;
    // One table is asked for at a time. An empty table names no story, so only the turn tells that
    // it belongs to story 4.
    socket.GetChaptersTableData(4, false, Noted<Table>("empty"));
    socket.GetChaptersTableData(7, false, Noted<Table>("lost"));
    socket.GetChaptersTableData(9, false, Noted<Table>("whole"));
    socket.GetChaptersTableData(9, true, Noted<Table>("released"));

    EXPECT_THAT(server.ExpectText("get_chapter_table_data"), HasText(R"("storyId":4)"));
    server.Emit("receive_chapter_table", R"({"list":[]})");
    EXPECT_EQ(Hear(1), QStringList{"empty []"});
    EXPECT_THAT(server.ExpectText("get_chapter_table_data"), HasText(R"("storyId":7)"));
    // One more than the 60 given to the connector: the request for story 7 fails, and the turn
    // passes to story 9.
    loop.Tick(61);
    EXPECT_EQ(Hear(1), QStringList{"lost failed"});

    EXPECT_THAT(server.ExpectText("get_chapter_table_data"), HasText(R"("storyId":9)"));
    const QByteArray zero = R"({"story_id":9,"chapter_number":0,"status":"released"})";
    const QByteArray one = R"({"story_id":9,"chapter_number":1,"status":"released"})";
    const QByteArray two = R"({"story_id":9,"chapter_number":2,"status":"writing"})";
    // One answer serves both callers for story 9. The rows arrive as 2, 0, 1 and are handed on
    // sorted. The released table leaves out chapter 2, which is still being written, and also
    // chapter 0, although its status is released.
    server.Emit("receive_chapter_table", R"({"list":[)" + two + ',' + zero + ',' + one + "]}");
    EXPECT_EQ(Hear(2),
              (QStringList{"whole [" + zero + ',' + one + ',' + two + ']', "released [" + one + ']'}));

    socket.GetMyStories(Noted<std::vector<int>>("dropped"));
    // Losing the connection fails a waiting request at once, and a like made afterwards returns
    // false.
    server.DropConnections();
    EXPECT_EQ(Hear(1), QStringList{"dropped failed"});
    EXPECT_FALSE(socket.ToggleStoryLike(9));
}

TEST_F(ChatProtocol, AnEventOrAFileWithATextBeyondItsLimitIsRefused) {
    const qsizetype most = qsizetype(ChatFieldLimits.otherTexts);
    const QByteArray longest(most, 'n');
    socket.GetGenres(Noted<std::vector<Genre>>("genres"));
    // One byte too many refuses the whole event, but the request stays open: the next event, whose
    // name is exactly at the limit, answers it.
    server.Emit("genres", R"({"list":[{"id":1,"name":")" + longest + "n\"}]}");
    server.Emit("genres", R"({"list":[{"id":2,"name":")" + longest + "\"}]}");
    EXPECT_THAT(Hear(1).value(0), HasText(R"(genres [{"id":2,)"));
    EXPECT_TRUE(LogCapture::Contains(
        Format("Refused the event genres: its name is {0} bytes long, above {1}", most + 1, most)));
    // The longest text that the server keeps, 2,000 characters, in a script of three bytes a character.
    socket.GetGenres(Noted<std::vector<Genre>>("genres"));
    // The limit counts bytes, not characters: 2,000 characters of three bytes make 6,000 bytes,
    // which must still pass.
    server.Emit("genres", R"({"list":[{"id":3,"name":")" + QString(2000, u'漢').toUtf8() + "\"}]}");
    EXPECT_THAT(Hear(1).value(0), HasText(R"(genres [{"id":3,)"));

    ScriptedWeb web;
    web.Answer("Stories/1/Chapters/1/chapter.json", R"({"replicas":[{"text":")" + longest + "t\"}]}");
    Http http(15);
    Loader loader(http, web.Address(), [] { return QByteArray(); });
    loader.LoadChapterData(1, 1, Noted<ChapterData>("chapter"));
    // A file has no later event to wait for, so a text that is too long fails the load.
    EXPECT_EQ(Hear(1), QStringList{"chapter failed"});
    EXPECT_TRUE(LogCapture::Contains(Format("text is {0} bytes long", most + 1)));
}

// What other players wrote is shown as they meant it to read, whether it comes from the server or its files.
TEST_F(ChatProtocol, AuthorsNamesAndTextsArriveWithoutWhatWouldChangeHowTheyRead) {
    socket.GetAuthor(5, Noted<std::optional<Author>>("author"));
    // The escapes belong to the JSON, since a raw string leaves them alone, so the client decodes
    // the characters and then drops them. The letters behind the override keep their stored order,
    // "maeT kciwelbaF", and the line separator goes without leaving a space: "newsfrom".
    server.Emit("receive_author",
                R"({"author_id":5,"is_author":true,"author":{"name":"\u202emaeT kciwelbaF",)"
                R"("description":"news\u2028\u2066from\u2069 us\u200b","socialRef":"x\u00ad"}})");
    EXPECT_THAT(Hear(1).value(0),
                HasText(R"("name":"maeT kciwelbaF","description":"newsfrom us","socialRef":"x")"));

    ScriptedWeb web;
    web.Answer("Stories/1/Chapters/1/chapter.json",
               R"({"replicas":[{"text":"id\u200biot \ud83d\udc69\u200d\ud83d\udcbb"}]})");
    Http http(15);
    Loader loader(http, web.Address(), [] { return QByteArray(); });
    loader.LoadChapterData(1, 1, Noted<ChapterData>("chapter"));
    // The zero-width space inside "idiot" goes, but the joiner between the two emoji stays,
    // because it makes them one sign.
    EXPECT_THAT(Hear(1).value(0), HasText("\"text\":\"idiot 👩\u200d💻\""));
}

TEST_F(ChatProtocol, TheContainerKeepsLatePicturesOutOfTheNextStoryAndSurvivesMissingFiles) {
    ScriptedWeb web;
    web.Answer("Heroes/hero_2.jpg", EncodeJpeg(Sprite::Builtin("currency/key").Image()));
    web.Answer("Stories/1/data.json", R"({"id":1})");
    // The body is well formed, but the status is 500, so the load has to fail and the container
    // keeps story 1.
    web.Answer("Stories/2/data.json", R"({"id":2})", 500);
    Http http(15);
    Loader loader(http, web.Address(), [] { return QByteArray("Basic MTI6aHVzaA=="); });
    StoryContainer container(loader, socket);

    container.LoadData(1, Noted<StoryModel::Data>("one"));
    Hear(1);
    // The host learns who asks, and an address elsewhere does not.
    loader.LoadImageFromUrl(web.Address("photo.jpg"),
                            {&loop, [](const Sprite&) {}, [this] { heard += "photo"; }});
    Hear(1);
    EXPECT_EQ(web.authorizations, (QList<QByteArray>{"Basic MTI6aHVzaA==", ""}));
    container.LoadData(2, Noted<StoryModel::Data>("two"));
    EXPECT_EQ(Hear(1), QStringList{"two failed"});
    EXPECT_EQ(container.Data().id, 1);

    container.LoadHeroImage(2, "hero_2", {&loop, [this](const Sprite&) { heard += "picture"; }});
    // Reset comes before the loop has run, so the picture arrives after it. Its caller is still
    // told, but the container must not keep it: it would turn up among the next story's heroes.
    container.Reset();
    Hear(1);
    EXPECT_TRUE(container.HeroesImages().empty());

    container.LoadGenres(Noted<std::vector<Genre>>("genres"));
    server.Emit("genres", R"({"list":[{"id":1,"image_name":"../a b"}]})");
    EXPECT_THAT(Hear(1).value(0), HasText("genres [{"));
    // A name from the server is encoded as one path segment: "../a b" becomes "..%2Fa%20b", so its
    // slash cannot lead out of GenreHeaders.
    EXPECT_EQ(web.requests.last(), "/GenreHeaders/..%2Fa%20b.png");
}

} // namespace
} // namespace fablewick::chat
