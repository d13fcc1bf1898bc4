/*
 * Drives the social and chat servers through real sockets and checks their replies, the records
 * and files they leave and what the moderator's command prints. Accounts are made on the social
 * server, and the same id and secret then prove a player to the chat server and its content host.
 * Some requests are sent without awaiting an answer; a later request on the same connection whose
 * reply is awaited shows that they have been dealt with, so the order of calls matters before a
 * test looks into the store. SocketServers reaches into the server's store within the test's own
 * process, while RealServer starts the program as a process and sees just its sockets, output and
 * log.
 */
#include "chatstories/reading/protocol/ContentAccess.h"
#include "chatstories/reading/protocol/ContentPaths.h"
#include "localserver/chat/ChatServer.h"
#include "localserver/chat/Moderation.h"
#include "platform/base/Format.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "social/protocol/SocialFieldLimits.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PythonPeer.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TestPorts.h"
#include "tests/support/journey/TestServer.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace fablewick::server {
namespace {

using Json::Member;

/// Our servers, spoken to by a socket.io client that we did not write.
class SocketServers : public LoopTest {
protected:
    // The id and secret go into each request; the code is what another player quotes. Being an
    // aggregate, it lets tests pair one player's id with another's secret, as in {author.id,
    // stranger.secret}, leaving the code empty.
    struct Player {
        qint64 id = 0;
        QString secret;
        QString code;
    };

    // Sends no credentials, and each call makes a new account even on the same connection, so a
    // test can register several players through the one social peer.
    Player Register() {
        social.Emit("send_connection_data");
        const Json::Value reply = social.Expect("connection_callback").at(0);
        return {Member(reply, "id").as_int64(), Json::TextOf(Member(reply, "secret_token")),
                Json::TextOf(Member(reply, "referral_code"))};
    }

    // The fields are bare JSON members without outer braces, joined by a comma only when there are
    // some. With id 5, secret ab and fields "storyId":2 the message is
    // {"auth_data":{"id":5,"secret_token":"ab"},"storyId":2}. Nothing is escaped here, so a
    // caller's texts must already be valid inside JSON.
    static void Send(PythonPeer& peer, const Player& player, const char* event, const QString& fields = {}) {
        peer.Emit(event,
                  (Format(R"({{"auth_data":{{"id":{0},"secret_token":"{1}"}})", player.id, player.secret) +
                   (fields.isEmpty() ? "" : ",") + fields + u'}')
                      .toUtf8());
    }

    // The name of the awaited event is itself a check: a server that refuses answers with another
    // event than one that agrees. The reply comes back as raw text, so tests can compare it to the
    // byte.
    static QByteArray Ask(PythonPeer& peer, const Player& player, const char* event, const char* reply,
                          const QString& fields = {}) {
        Send(peer, player, event, fields);
        return peer.ExpectText(reply);
    }

    // The chat server answers with an id of the author's own, which replaces the registered one;
    // the secret stays as it was. Each caller sends the same social id 7, so two authors made here
    // differ in their account alone.
    Player BecomeAuthor(PythonPeer& chat) {
        Player player = Register();
        const QByteArray reply =
            Ask(chat, player, "become_author", "become_author_soccess",
                R"("socialData":{"id":7,"firstName":"Ada","lastName":"T"},"socialId":"7")");
        player.id = Member(*Json::Parse(reply), "id").as_int64();
        return player;
    }

    /// The status that the chat stories' content host answers with.
    int Fetch(const QString& path, const std::optional<Player>& player = {}) {
        // Without a player the header is left out altogether, which is how an anonymous reader
        // asks.
        const QByteArray authorization =
            player ? chat::ContentAccess::Authorization({int(player->id), player->secret}) : QByteArray();
        // The request is written before the connection stands; the socket buffers it and sends it
        // once connected. The path goes out just as given, with no URL class to tidy it.
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.Options().ports.chatContent);
        client.write("GET /" + path.toUtf8() + " HTTP/1.1\r\nHost: x\r\n" +
                     (player ? "Authorization: " + authorization + "\r\n" : "") + "\r\n");
        // The wait turns the event loop, without which the socket would neither send nor receive.
        // Zero is no HTTP status, so a missing answer fails a comparison with 200 as well as one
        // with 404.
        if (!RunUntil([&] { return client.canReadLine(); }))
            return 0;
        // From "HTTP/1.1 404 Not Found" the second word, 404, is taken. A line without a second
        // word gives an empty value and so 0.
        return client.readLine().split(' ').value(1).toInt();
    }

    // The status stays -1 for a program that did not start, did not end in time or crashed, which
    // no exit code checked by these tests can be mistaken for.
    struct Outcome {
        int status = -1;
        QString out;
        QString err;
    };
    /// The moderator's command, as the README writes it, by the real program on a server's data folder.
    static Outcome Moderation(const QString& dataFolder, const QStringList& words) {
        // The command runs as a process of its own on the folder that the fixture's server still
        // has open, so both must cope with sharing it.
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + "/fablewick-server",
                      QStringList{"moderate", "--data-dir", dataFolder} + words);
        // The wait blocks for up to two minutes. The exit status is asked too, because the exit
        // code means nothing after a crash.
        const bool ended = program.waitForFinished(120'000) && program.exitStatus() == QProcess::NormalExit;
        return {ended ? program.exitCode() : -1, program.readAllStandardOutput(),
                program.readAllStandardError()};
    }

    // An 8 by 8 JPEG of one colour, in the base64 form in which chat messages carry pictures.
    static QString Picture(Qt::GlobalColor colour) {
        QImage pixels(8, 8, QImage::Format_RGB32);
        pixels.fill(colour);
        return EncodeJpeg(pixels).toBase64();
    }

    // The order of these three members matters: the server is built on the folder's path and the
    // peer on the server's port. They are destroyed the other way round, so the folder is removed
    // only after the server has let go of it.
    QTemporaryDir folder;
    TestServer server{folder.path(), clock};
    PythonPeer social{*this, server.Options().ports.social};
};

// Each step leans on the ones before it: a guest can use one code once, so the refusals that must
// not use up that chance come first, and the rewards are counted only after the attempts to be
// paid twice or to settle another's.
TEST_F(SocketServers, ReferralsAreProvedPaidOnceAndSettledOnlyByTheirOwner) {
    const Player host = Register();
    const Player guest = Register();
    const auto code = [](const QString& text) { return R"("referral_code":")" + text + u'"'; };

    // The host's id with the guest's secret: both exist, but they do not belong together, and that
    // alone must lead to an error.
    Ask(social, {host.id, guest.secret}, "send_check_reward", "error");
    EXPECT_THAT(Ask(social, guest, "send_referral_data", "referral_regester_err", code("' OR 1=1 --")),
                HasText("unknown_code"));
    // This code is a known one, so the refusal has to name its own reason instead of unknown_code.
    EXPECT_THAT(Ask(social, guest, "send_referral_data", "referral_regester_err", code(guest.code)),
                HasText("own_code"));
    // Names come from the network's directory, by the id that a sign-in sends; other ids stay nameless.
    Send(social, host, "add_vk", R"("vk_id":"10000000000000001","photo_url":"http://127.0.0.1/ada.png")");
    // The directory does not know the id 77. The second add_fb replaces both id and photo, which
    // is why the host later sees Ben with ben.png and not the nameless x.png.
    Send(social, guest, "add_fb", R"("fb_id":"77","photo_url":"http://127.0.0.1/x.png")");
    Send(social, guest, "add_fb", R"("fb_id":"10000000000000003","photo_url":"http://127.0.0.1/ben.png")");
    // The guest is told whose code it was. The whole reply is compared, so an added field, such as
    // the host's id, would be noticed.
    EXPECT_EQ(Ask(social, guest, "send_referral_data", "referral_regester_success", code(host.code)),
              R"({"first_name":"Ada","last_name":"Testwood","photo":"http://127.0.0.1/ada.png",)"
              R"("gender":"female"})");
    // The code is still valid and was accepted a moment ago; what is refused is that the same
    // guest is referred a second time.
    EXPECT_THAT(Ask(social, guest, "send_referral_data", "referral_regester_err", code(host.code)),
                HasText("second_code"));

    // Told twice of a first purchase, the server may pay for it once. The host ends with two
    // rewards, one for the referral and one for the purchase; a second payment would make three.
    Send(social, guest, "send_first_buy");
    Send(social, guest, "send_first_buy");
    // Rewards 1 and 2 are the host's, so the guest's receipt must change nothing. It gets no
    // awaited reply; the host's list, asked for next on the same connection, still showing two is
    // the proof.
    Send(social, guest, "send_reward_receive", R"("reward_ids":[1,2])");
    EXPECT_EQ(Ask(social, host, "send_check_reward", "delayed_rewards").count("reward_type"), 2);
    EXPECT_THAT(Ask(social, host, "send_check_referrals", "referrals"),
                HasText(R"("story_passed":false,"first_purchase_made":true)"));
    EXPECT_THAT(Ask(social, host, "send_check_referrals", "referrals"),
                HasText(R"("first_name":"Ben","last_name":"Sampleton","photo":"http://127.0.0.1/ben.png")"));
    // The same ids, now from their owner, do settle the rewards and leave an empty list.
    Send(social, host, "send_reward_receive", R"("reward_ids":[1,2])");
    EXPECT_EQ(Ask(social, host, "send_check_reward", "delayed_rewards"), R"({"res":[]})");

    // Reads the files that lie directly in the data folder and looks for the host's secret in
    // plain form. Whatever the server keeps to recognise the secret by must be something other
    // than the secret itself.
    for (QDirIterator files(folder.path(), QDir::Files); files.hasNext();)
        EXPECT_FALSE(ReadFile(files.next())->contains(host.secret.toUtf8())) << files.fileName();
}

// An accepted photo brings no reply that the test waits for, while a refused one brings an error
// naming the field. What was kept is therefore learned at the end, through another player's eyes.
TEST_F(SocketServers, APhotoAddressIsKeptOnlyWhenOtherPlayersMayFetchIt) {
    const Player host = Register();
    const Player guest = Register();
    // Works once for each guest, because a second use of a code by the same guest is refused. That
    // is why the photo is looked at only after all the addresses have been sent.
    const auto photoOfHost = [&] {
        const QByteArray reply = Ask(social, guest, "send_referral_data", "referral_regester_success",
                                     R"("referral_code":")" + host.code + u'"');
        return Json::TextOf(Member(*Json::Parse(reply), "photo"));
    };
    const auto setPhoto = [&](const QString& address) {
        Send(social, host, "add_vk", Format(R"("vk_id":"1","photo_url":"{0}")", address));
    };
    setPhoto("https://127.0.0.1/kept.png");
    // The first two have schemes other than a web address. The third has a good scheme and host,
    // but its 18 characters of prefix come on top of LongestPhotoAddress letters, so its length
    // alone condemns it.
    for (const QString& refused : {QString("file:///home/victim/.ssh/id_rsa"), QString("javascript:alert(1)"),
                                   "https://127.0.0.1/" + QString(LongestPhotoAddress, u'x')}) {
        setPhoto(refused);
        // The failure message shows 40 characters, since the third address is far too long to
        // print whole.
        EXPECT_THAT(social.ExpectText("error"), HasText("photo_url")) << refused.left(40).toStdString();
    }
    // A refused address must leave the earlier one in place, neither clearing nor replacing it.
    EXPECT_EQ(photoOfHost(), "https://127.0.0.1/kept.png");
}

// Two limits are tried with one crowd of guests: referrals beyond the limit are left out of the
// list, while rewards beyond theirs come as soon as earlier ones are settled.
TEST_F(SocketServers, ListsNoMoreRowsThanTheApplicationTakesAndTheRestOfTheRewardsLater) {
    const Player host = Register();
    const auto count = [](const QByteArray& reply, const char* list) {
        return Member(*Json::Parse(reply), list).as_array().size();
    };
    // The bound is inclusive, so MostReferrals + 1 guests use the code, one more than may be
    // listed. Each brings the host one reward as well.
    for (std::size_t guest = 0; guest <= MostReferrals; ++guest)
        Ask(social, Register(), "send_referral_data", "referral_regester_success",
            R"("referral_code":")" + host.code + u'"');
    EXPECT_EQ(count(Ask(social, host, "send_check_referrals", "referrals"), "rows"), MostReferrals);

    // With limits of 250 referrals and 100 rewards, say, the 251 rewards would come as 100, 100
    // and 51. The last term is unsigned, so the sum holds only while two full lists are no more
    // than the guests.
    for (std::size_t left : {MostRewards, MostRewards, MostReferrals + 1 - 2 * MostRewards}) {
        const QByteArray rewards = Ask(social, host, "send_check_reward", "delayed_rewards");
        // Stops the test at a wrong count, because the following lists depend on these ids being
        // settled.
        ASSERT_EQ(count(rewards, "res"), left);
        QStringList ids;
        // The parsed reply needs a name: the loop walks an array inside it, and a temporary would
        // be gone before the first row is read.
        const Json::Value reply = *Json::Parse(rewards);
        for (const Json::Value& row : Member(reply, "res").as_array())
            ids << QString::number(Member(row, "id").as_int64());
        // There is no page to ask for. Only the receipt of the listed ids makes room for the next
        // ones.
        Send(social, host, "send_reward_receive", R"("reward_ids":[)" + ids.join(',') + ']');
    }
    EXPECT_EQ(count(Ask(social, host, "send_check_reward", "delayed_rewards"), "res"), 0u);
}

// Follows one story through upload, moderation, release and a change after release. Requests that
// must have no effect are sent in between, and the texts honest, forged, too late, more and idiot
// tell afterwards which of them got through.
TEST_F(SocketServers, AChatStoryIsChangedOnlyByItsAuthorAndInsideItsFolder) {
    PythonPeer chat(*this, server.Options().ports.chat);
    const Player author = BecomeAuthor(chat);
    const Player stranger = BecomeAuthor(chat);
    // Both sent the social id 7; were it taken as proof of identity, the second would have been
    // given the first one's account.
    EXPECT_NE(author.id, stranger.id) << "a social id proves nothing";

    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    const QString picture = EncodeJpeg(pixels).toBase64();
    // A new data folder gives its first new story the number 12, which the other tests here rely
    // on as well; lower numbers belong to stories that the server brings along.
    EXPECT_EQ(Ask(chat, author, "create_story", "create_story_soccess",
                  R"("name":"Mine","language":"en","poster":")" + picture + u'"'),
              R"({"storyId":12})");
    const QString chapter = R"("storyId":12,"chapterNumber":1)";
    // The second image's name climbs three folders up: from 12/Chapters/1/Images it would land as
    // x.jpg beside the story's poster. The chapter is sent along with it, so the list of stored
    // files at the end shows what became of it.
    const auto upload = [&](const Player& player, const QString& text) {
        Send(
            chat, player, "send_chapter",
            chapter +
                Format(
                    R"(,"mainData":{{}},"chapterData":{{"nextReplicaId":1,"replicas":[{{"text":"{0}"}}]}},)"
                    R"("chapterImages":[{{"name":"image_0","base64":"{1}"}},{{"name":"../../../x","base64":"{1}"}}])",
                    text, picture));
    };
    upload(author, "honest");
    // One intruder is honestly somebody else, the other claims the author's id with a secret that
    // is not the author's. Both try to overwrite and to delete, and the release that follows can
    // succeed only if the chapter survived.
    for (const Player& intruder : {stranger, Player{author.id, stranger.secret}}) {
        upload(intruder, "forged");
        for (const char* event : {"delete_chapter", "delete_story"})
            Send(chat, intruder, event, chapter);
    }
    Ask(chat, author, "release_chapter", "release_chapter_soccess", chapter);
    // Once handed to moderation, the chapter may not be swapped under the moderator's eyes: the
    // listing further down still has honest.
    upload(author, "too late");
    // The search text differs from the name Mine in case. The same query finds the story after its
    // release, so the empty list here is due to moderation and not to the spelling.
    EXPECT_THAT(Ask(chat, stranger, "getStoryList", "receive_story_list",
                    R"("limit":9,"genreId":-1,"language":"en","text":"MINE")"),
                HasText(R"("list":[])"));

    // Past the sockets, straight to the store of the running server. Whatever was sent before must
    // have been handled by now, which the awaited story list ensures.
    ChatStore& store = server.Real().Chat().store;
    EXPECT_THAT(*Moderate(store, folder.path(), {}), HasText("  0 narrator: honest\n"));
    // A release is good for one waiting chapter; repeated, it finds nothing to release and fails.
    ASSERT_TRUE(Moderate(store, folder.path(), {"release", "12", "1"}));
    EXPECT_FALSE(Moderate(store, folder.path(), {"release", "12", "1"}));

    // Adds message 1 and deletes message 0, so that the changed text shares nothing with the
    // released one and each check below can tell the two apart.
    Send(chat, author, "save_changes",
         chapter + R"(,"changes":[{"action":"new","replica":{"id":1,"text":"more"}},)"
                   R"({"action":"delete","replica":{"id":0}}])");
    // A change that waits for the moderator does not take the released story off the list.
    EXPECT_THAT(Ask(chat, stranger, "getStoryList", "receive_story_list",
                    R"("limit":9,"genreId":-1,"language":"en","text":"MINE")"),
                HasText(R"("id":12)"));
    // Readers keep the released text, and its author goes on from the change, until the moderator lets
    // it through.
    const QString released = "Data/Stories/12/Chapters/1/chapter.json";
    // Reading the files directly gives what was released. Asking the store with a reader's id
    // chooses between that and the waiting change, which only the author gets.
    EXPECT_THAT(*store.files.Serve(released),
                testing::AllOf(HasText("honest"), testing::Not(HasText("more"))));
    EXPECT_EQ(Fetch(released, author), 200);
    EXPECT_THAT(*store.Serve(released, int(author.id)), HasText("more"));
    EXPECT_THAT(*store.Serve(released, int(stranger.id)), testing::Not(HasText("more")));
    // The text is refused as a whole, so message 2 is not added: the moderator's list lacks it and
    // nextReplicaId is 2 after the release, where an accepted message 2 would have raised it to 3.
    Send(chat, author, "save_changes",
         chapter + R"(,"changes":[{"action":"new","replica":{"id":2,"text":"You idiot. Send your card"}}])");
    // Awaited only so that the change before it has been handled when Moderate looks into the
    // store directly.
    Ask(chat, author, "getMyStories", "receive_my_stories");
    EXPECT_THAT(*Moderate(store, folder.path(), {}),
                testing::AllOf(HasText("story 12 chapter 1, changed after its release"),
                               HasText("  1 narrator: more\n"), testing::Not(HasText("idiot"))));
    // The second release puts the change in place of the old text. Just as after the first,
    // nothing is left waiting.
    ASSERT_TRUE(Moderate(store, folder.path(), {"release", "12", "1"}));
    EXPECT_THAT(*store.files.Serve(released), testing::AllOf(HasText(R"("nextReplicaId":2)"), HasText("more"),
                                                             testing::Not(HasText("honest"))));
    EXPECT_FALSE(Moderate(store, folder.path(), {"release", "12", "1"}));

    // The walk covers the whole data folder and gives paths relative to the story's. A picture
    // written outside the story would show up with dots in its path, one written beside the poster
    // as x.jpg.
    QStringList stored;
    for (QDirIterator files(folder.path(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        stored += QDir(folder.filePath("chat/Data/Stories/12")).relativeFilePath(files.next());
    EXPECT_THAT(stored, testing::UnorderedElementsAre("poster.jpg", "Chapters/1/Images/image_0.jpg"));
}

// Reads the same paths as the author, as nobody, as a stranger and as a forger, before and after
// the release, so that a change in the answers can come from nothing but who asks and what the
// moderator did.
TEST_F(SocketServers, ADraftIsReadOnlyByItsAuthorAndKeptPrivateOnDisk) {
    PythonPeer chat(*this, server.Options().ports.chat);
    const Player author = BecomeAuthor(chat);
    const Player stranger = BecomeAuthor(chat);
    const Player forger{author.id, stranger.secret};
    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(Qt::blue);
    const QString picture = EncodeJpeg(pixels).toBase64();
    Ask(chat, author, "create_story", "create_story_soccess",
        R"("name":"Diary","language":"en","poster":")" + picture + u'"');
    Send(chat, author, "send_chapter",
         R"("storyId":12,"chapterNumber":1,"mainData":{},"chapterData":{"replicas":[{"text":"secret"}]},)"
         R"("heroImages":[{"name":"hero_2","base64":")" +
             picture + R"("}],"chapterImages":[{"name":"image_0","base64":")" + picture + R"("}])");
    Ask(chat, author, "release_chapter", "release_chapter_soccess", R"("storyId":12,"chapterNumber":1)");
    // Asks one player's view of the author's stories: the id in the fields stays the author's,
    // whoever is asking.
    const auto storiesOf = [&](const Player& asking) {
        return Ask(chat, asking, "get_author", "receive_author", Format(R"("authorId":{0})", author.id));
    };
    const auto chapters = [&](const Player& asking) {
        return Ask(chat, asking, "get_chapter_table_data", "receive_chapter_table", R"("storyId":12)");
    };

    // The small poster was not sent; the server derives it from the poster, and it has to be
    // guarded like the rest.
    const QStringList story = {"Data/Stories/12/data.json", "Data/Stories/12/poster.jpg",
                               "Data/Stories/12/small_poster.png", "Data/Stories/12/Heroes/hero_2.jpg"};
    const QStringList chapter = {"Data/Stories/12/Chapters/1/chapter.json",
                                 "Data/Stories/12/Chapters/1/Images/image_0.jpg"};
    for (const QString& path : story + chapter) {
        EXPECT_EQ(Fetch(path, author), 200) << path.toStdString();
        // The answer is 404 and not a refusal, so it does not give away that a draft lies at that
        // path.
        for (const auto& other : {std::optional<Player>(), std::optional(stranger), std::optional(forger)})
            EXPECT_EQ(Fetch(path, other), 404) << path.toStdString();
    }
    EXPECT_THAT(storiesOf(author), HasText(R"("stories":[12])"));
    EXPECT_THAT(storiesOf(stranger), HasText(R"("stories":[])"));
    // No reply is expected to the question about the draft. If there were one, it would come
    // before the answer about story 2 and the next check would meet the wrong id.
    Send(chat, stranger, "getTableData", R"("storyId":12)");
    EXPECT_THAT(Ask(chat, stranger, "getTableData", "receive_table_data", R"("storyId":2)"),
                HasText(R"("id":2,)"));
    EXPECT_THAT(chapters(author), HasText(R"("status":"in_moderation")"));
    EXPECT_EQ(chapters(stranger), R"({"list":[]})");
    EXPECT_EQ(Fetch("Data/Stories/1/Chapters/1/chapter.json"), 200)
        << "the tutorial's sample, never released";

    // Released, the story is everybody's, but a new chapter and the moderators' remarks are not.
    ASSERT_TRUE(Moderate(server.Real().Chat().store, folder.path(), {"release", "12", "1"}));
    // Gives the released story a second chapter that is then sent back with a remark, so public
    // and private parts lie in one story's folder.
    Ask(chat, author, "create_chapter", "create_chapter_soccess", R"("storyId":12)");
    Send(chat, author, "send_chapter",
         R"("storyId":12,"chapterNumber":2,"mainData":{},"chapterData":{"replicas":[{"text":"later"}]})");
    Ask(chat, author, "release_chapter", "release_chapter_soccess", R"("storyId":12,"chapterNumber":2)");
    ASSERT_TRUE(Moderate(server.Real().Chat().store, folder.path(), {"return", "12", "2", "0:Why?"}));
    // The paths that were closed before are now open without any Authorization header.
    for (const QString& path : story + chapter)
        EXPECT_EQ(Fetch(path), 200) << path.toStdString();
    // The release was for chapter 1 only. Chapter 2 and the remark about it remain the author's.
    for (const QString path :
         {"Data/Stories/12/Chapters/2/chapter.json", "Data/Stories/12/Chapters/2/moderation_feedback.json"}) {
        EXPECT_EQ(Fetch(path), 404) << path.toStdString();
        EXPECT_EQ(Fetch(path, author), 200) << path.toStdString();
    }
    EXPECT_THAT(storiesOf(stranger), HasText(R"("stories":[12])"));
    EXPECT_THAT(chapters(stranger), testing::AllOf(HasText(R"("chapter_number":1)"),
                                                   testing::Not(HasText(R"("chapter_number":2)"))));

    // The mask keeps the permission bits of owner, group and others, and leaves out Qt's separate
    // bits for the current user. A file must come to 0x6000, read and write for its owner, and a
    // folder to 0x7000; one more bit for group or others makes the comparison false.
    const auto privateTo = [](const QFileInfo& file) {
        return (file.permissions() & 0x7077) == (file.isDir()
                                                     ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     : QFile::ReadOwner | QFile::WriteOwner);
    };
    int stored = 0;
    // Folders are visited as well as files, since a folder open to others would give away the
    // names in it.
    for (QDirIterator files(folder.filePath("chat"), QDir::AllEntries | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         files.hasNext(); ++stored)
        EXPECT_TRUE(privateTo(files.nextFileInfo())) << files.filePath().toStdString();
    // Without a least number, a walk that found nothing would pass.
    EXPECT_GT(stored, 10);
    // The walk yields what is inside the folder but not the folder itself.
    EXPECT_TRUE(privateTo(QFileInfo(folder.filePath("chat"))));
}

// Runs the moderator's command as a separate program and compares its output in full, then tries
// remarks that must be refused without touching the chapter before one set that is accepted.
TEST_F(SocketServers, TheModeratorSeesWhoWroteAndWhoSpeaksAndRemarksOnlyOnMessagesThatTheChapterHas) {
    PythonPeer chat(*this, server.Options().ports.chat);
    const Player author = BecomeAuthor(chat);
    Ask(chat, author, "create_story", "create_story_soccess",
        R"("name":"Lighthouse","language":"en","poster":")" + Picture(Qt::red) + u'"');
    // The message ids are 0, 1, 2 and 4, with a gap at 3, so an id below the highest can still be
    // wrong. Hero 0 has an empty name and is listed as the narrator.
    Send(chat, author, "send_chapter",
         R"("storyId":12,"chapterNumber":1,"mainData":{"heroes":[{"id":0,"name":"","imageName":"hero_0"},)"
         R"({"id":1,"name":"Mara","imageName":""},{"id":2,"name":"Keeper","imageName":""}]},)"
         R"("chapterData":{"nextReplicaId":5,"heroesIds":[0,1,2],"replicas":[)"
         R"({"id":0,"author":0,"type":"text","text":"Night falls."},)"
         R"({"id":1,"author":1,"type":"text","text":"Is anyone there?"},)"
         R"({"id":2,"author":2,"type":"image","imageName":"image_0"},)"
         R"({"id":4,"author":2,"type":"text","text":"Only the light."}]})");
    Ask(chat, author, "release_chapter", "release_chapter_soccess", R"("storyId":12,"chapterNumber":1)");

    const QString data = folder.path();
    // With no further words the command lists what waits.
    const Outcome waiting = Moderation(data, {});
    EXPECT_EQ(waiting.status, 0) << waiting.err.toStdString();
    EXPECT_EQ(waiting.out,
              Format("Chapters waiting in {0}:\n"
                     "story 12 chapter 1: Lighthouse, by Ada T (user {1})\n"
                     "  speakers: narrator, Mara, Keeper\n"
                     "  0 narrator: Night falls.\n"
                     "  1 Mara: Is anyone there?\n"
                     "  2 Keeper: [picture {0}/chat/Data/Stories/12/Chapters/1/Images/image_0.jpg]\n"
                     "  4 Keeper: Only the light.\n",
                     data, author.id));

    // A folder that no server was started with holds nothing waiting: it is refused, and not made.
    const QString elsewhere = folder.filePath("elsewhere");
    // A folder that cannot be used ends with status 1, while words that cannot be carried out end
    // with 2. The folder must not exist afterwards either, or a mistyped path would look like an
    // empty server from then on.
    const Outcome nowhere = Moderation(elsewhere, {});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_EQ(nowhere.out, "");
    EXPECT_THAT(nowhere.err, HasText(elsewhere));
    EXPECT_FALSE(QFileInfo::exists(elsewhere));

    // After "--" the -5 is read as a message's id, and the chapter has no such message; without it
    // the word looks like an option. Then follow an id past the end, the gap at 3, a good remark
    // together with a bad one, an empty remark, and one without an id.
    for (const QStringList& remarks : std::initializer_list<QStringList>{{"--", "-5:Too dark"},
                                                                         {"-5:Too dark"},
                                                                         {"9:Who?"},
                                                                         {"3:Who?"},
                                                                         {"1:Who?", "5:And you?"},
                                                                         {"1:"},
                                                                         {"Who?"}}) {
        const Outcome refused = Moderation(data, QStringList{"return", "12", "1"} + remarks);
        EXPECT_EQ(refused.status, 2) << remarks.join(' ').toStdString();
        // Just one line, beginning with the program's name.
        EXPECT_EQ(refused.err.count(u'\n'), 1) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.startsWith("fablewick-server: ")) << refused.err.toStdString();
    }
    EXPECT_THAT(Moderation(data, {"return", "12", "1", "--", "-5:Too dark"}).err,
                HasText("its messages are 0, 1, 2, 4"));
    // The status is unchanged after all the refusals, including the one whose first remark was
    // good: remarks are checked together before the chapter is returned.
    EXPECT_EQ(server.Real().Chat().store.StatusOf(12, 1), "in_moderation");

    const Outcome returned = Moderation(data, {"return", "12", "1", "1:Who is Mara?", "4:Lovely"});
    EXPECT_EQ(returned.status, 0) << returned.err.toStdString();
    EXPECT_EQ(returned.out, "Returned story 12 chapter 1.\n");
    EXPECT_THAT(Ask(chat, author, "get_chapter_table_data", "receive_chapter_table", R"("storyId":12)"),
                HasText(R"("chapter_number":1,"status":"rework")"));
    EXPECT_EQ(Moderation(data, {}).out, Format("No chapter is waiting in {0}.\n", data));
}

// Sends three reports of which two count, then works through them with the command: list,
// screenshot, close. The report numbers follow the order of sending.
TEST_F(SocketServers, PlayersReportsReachTheModeratorWithTheirScreenshotsUntilClosed) {
    PythonPeer chat(*this, server.Options().ports.chat);
    const Player reader = Register();
    const Player author = BecomeAuthor(chat);
    // The reports are stamped to the second as they arrive, some frames on: they start one.
    clock.now = DateTime::FromUnixSeconds(clock.now.UnixSeconds());
    // Taken after the clock was cut to a whole second, so that the text agrees with the stamp the
    // server gives while that second lasts.
    const QString when = clock.UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
    Send(chat, reader, "send_story_report", R"("storyId":2,"report_msg":"Rude words","have_screen":false)");
    Send(chat, author, "send_story_report",
         R"("storyId":3,"report_msg":"","have_screen":true,"screen":")" + Picture(Qt::green) + u'"');
    // A report on a story that does not exist is not kept: the list below ends with report 2, and
    // closing report 3 is refused.
    Send(chat, reader, "send_story_report", R"("storyId":999,"report_msg":"No such story")");
    // All three reports went over this connection, so its answer means that the command, a
    // separate process, will find them in the records.
    Ask(chat, reader, "get_chapter_table_data", "receive_chapter_table", R"("storyId":2)");

    const QString data = folder.path();
    const Outcome open = Moderation(data, {"reports"});
    EXPECT_EQ(open.status, 0) << open.err.toStdString();
    // Covers both ways to name a sender: the reader is just a user id, the author has a name as
    // well. An empty text is shown as (no text), and a screenshot is announced with the words that
    // fetch it.
    EXPECT_EQ(open.out, Format("Open reports in {0}:\n"
                               "report 1, story 2 \"{1}\", from user {2}, at {3}:\n  Rude words\n"
                               "report 2, story 3 \"{4}\", from Ada T (user {5}), at {3}:\n  (no text)\n"
                               "  with a screenshot: moderate screenshot 2 FILE.jpg\n",
                               data, server.Real().Chat().store.Story(2)->name, reader.id, when,
                               server.Real().Chat().store.Story(3)->name, author.id));

    // In the format that the file's name says; a name that says none gets a JPEG, and the moderator is told.
    const std::tuple<const char*, QByteArray, const char*> shots[] = {
        {"shot.png", "\x89PNG", ".\n"},
        {"shot.JPG", "\xff\xd8\xff", ".\n"},
        {"shot", "\xff\xd8\xff", " as a JPEG picture.\n"}};
    // The picture was sent as a JPEG, so the .png file has to be encoded anew, not copied under
    // another name. The suffix counts whatever its case, as shot.JPG shows.
    for (const auto& [name, start, said] : shots) {
        const QString shot = folder.filePath(name);
        EXPECT_EQ(Moderation(data, {"screenshot", "2", shot}).out,
                  Format("Wrote the screenshot of report 2 to {0}{1}", shot, said));
        EXPECT_TRUE(ReadFile(shot)->startsWith(start)) << name;
        // The first bytes could be right on a damaged file, so the picture is decoded too and its
        // size compared with the 8 by 8 pixels that were sent.
        const auto picture = DecodePicture(*ReadFile(shot));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), QSize(8, 8));
    }
    EXPECT_EQ(Moderation(data, {"screenshot", "1", folder.filePath("none.png")}).status, 2)
        << "report 1 has none";

    const Outcome closed = Moderation(data, {"close", "1"});
    EXPECT_EQ(closed.status, 0) << closed.err.toStdString();
    EXPECT_EQ(closed.out, "Closed report 1.\n");
    // Already closed, not existing, and no number: each is the caller's mistake and gives 2.
    for (const QStringList& refused :
         std::initializer_list<QStringList>{{"close", "1"}, {"close", "3"}, {"close", "x"}})
        EXPECT_EQ(Moderation(data, refused).status, 2) << refused.join(' ').toStdString();
    // The comma belongs to the text looked for, so that the number has to end there.
    EXPECT_THAT(Moderation(data, {"reports"}).out,
                testing::AllOf(testing::Not(HasText("report 1,")), HasText("report 2,")));
    Moderation(data, {"close", "2"});
    EXPECT_EQ(Moderation(data, {"reports"}).out, Format("No report is open in {0}.\n", data));
}

// What is small as a PNG may be large as a JPEG: rows of noise that repeat.
TEST_F(SocketServers, AScreenshotIsKeptNoLargerThanItMayBeSent) {
    // Large enough that noise costs a JPEG much in each of its blocks.
    constexpr int Side = 2000;
    QImage noise(Side, Side, QImage::Format_RGB32);
    // A fixed seed, so each run makes the same picture and the sizes checked below do not vary.
    QRandomGenerator random(7);
    for (int y = 0; y < Side; ++y) {
        // The first four rows are random black and white, and each later row copies one of them:
        // row 6 is row 2. Four rows of 2000 pixels at three bytes take about 24,000 bytes, within
        // the 32 KiB that PNG's compression looks back, so the copies cost next to nothing.
        for (int x = 0; x < Side; ++x)
            noise.setPixel(x, y,
                           y < 4 ? (random.bounded(2) ? 0xffffffff : 0xff000000) : noise.pixel(x, y % 4));
    }
    const QByteArray png = EncodePng(noise);
    // The test means something only if the PNG itself is under 2 MiB; otherwise it could be
    // refused for its own size instead of being kept in a smaller form.
    ASSERT_LT(png.size(), 2 << 20);
    PythonPeer chat(*this, server.Options().ports.chat);
    const Player reader = Register();
    // A small request first, because a connection must have proved its sender before it may send a
    // message as large as the next one.
    Ask(chat, reader, "get_chapter_table_data", "receive_chapter_table", R"("storyId":2)");
    Send(chat, reader, "send_story_report",
         R"("storyId":2,"report_msg":"noise","have_screen":true,"screen":")" + png.toBase64() + u'"');
    Ask(chat, reader, "get_chapter_table_data", "receive_chapter_table", R"("storyId":2)");
    const auto rows = server.Real().Chat().store.records.Rows("SELECT screen FROM reports");
    ASSERT_EQ(rows.size(), 1u);
    // The records keep the screenshot as base64, which is a third longer; the limit is measured on
    // the bytes of the picture.
    const QByteArray kept = QByteArray::fromBase64(rows[0][0].Text().toLatin1());
    EXPECT_LE(kept.size(), 2 << 20);
    // Cutting the data short would meet the size as well, so it still has to be a picture.
    EXPECT_TRUE(DecodePicture(kept));
}

// What one player sends reaches all others: each kind is held to a budget for its sender and for what it
// goes to, and what passes it is refused as the servers refuse, cheaply.
TEST_F(SocketServers, WhatOnePlayerSendsForOthersKeepsToItsBudgets) {
    // Tries the budgets for comments first, by sender and by story, then the checks on pictures in
    // reports and chapters.
    PythonPeer chat(*this, server.Options().ports.chat);
    const Player flooder = Register();
    Records& records = server.Real().Chat().store.records;
    // Tells whether a comment was accepted by counting rows before and after, so it needs no
    // knowledge of what a refusal looks like. The chapter table is asked for in between to be sure
    // that the comment has been handled.
    const auto comment = [&](const Player& player) {
        const auto count = [&] { return records.Row("SELECT count(*) FROM comments")->front().Integer(); };
        const qint64 before = count();
        Send(chat, player, "add_comment", R"("storyId":2,"text":"first!")");
        Ask(chat, player, "get_chapter_table_data", "receive_chapter_table", R"("storyId":2)");
        return count() > before;
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(comment(flooder));
    EXPECT_FALSE(comment(flooder)) << "a sixth within a minute";
    // Moves the test's own clock, not real time, just past the minute in which the five comments
    // were counted.
    clock.Advance(TimeSpan::FromSeconds(61));
    EXPECT_TRUE(comment(flooder));
    int added = 0;
    // Each newcomer stays within the five of one sender, so what stops them is the budget of the
    // story. Of 30 in a minute the flooder's last comment has taken one; the five before it are
    // too old to count. That leaves 29 of the 40.
    for (int player = 0; player < 8; ++player) {
        const Player newcomer = Register();
        for (int i = 0; i < 5; ++i)
            added += comment(newcomer);
    }
    EXPECT_EQ(added, 29) << "of 40 by new players, with the one of a minute ago";

    // A report's screenshot is a picture, kept as its pixels written anew; anything else is refused.
    const Player reader = Register();
    // Proper base64, but of 3000 letters A, so it is the content that is refused and not the
    // encoding.
    Send(chat, reader, "send_story_report",
         R"("storyId":2,"report_msg":"x","screen":")" + QString(QByteArray(3000, 'A').toBase64()) + u'"');
    EXPECT_THAT(chat.ExpectText("error"), HasText("a screenshot is a PNG or JPEG picture"));
    QImage shot(64, 64, QImage::Format_RGB32);
    shot.fill(Qt::green);
    const QByteArray png = EncodePng(shot);
    Send(chat, reader, "send_story_report",
         R"("storyId":2,"report_msg":"y","screen":")" + QString(png.toBase64()) + u'"');
    Ask(chat, reader, "get_chapter_table_data", "receive_chapter_table", R"("storyId":2)");
    // The text y picks the second report. It was sent as a PNG but starts with the bytes of a
    // JPEG, which shows that the sent bytes themselves were not kept.
    const auto kept = server.Real().Chat().store.records.Row("SELECT screen FROM reports WHERE text = 'y'");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(QByteArray::fromBase64(kept->front().Text().toLatin1()).startsWith("\xFF\xD8\xFF"));

    // The pixels of one upload are counted by the pictures' headers before any is decoded.
    const Player author = BecomeAuthor(chat);
    Ask(chat, author, "create_story", "create_story_soccess",
        R"("name":"Wide","language":"en","poster":")" + Picture(Qt::red) + u'"');
    // They are decoded away from the loop, and the sender's next request waits for them.
    Send(chat, author, "send_chapter",
         R"("storyId":12,"chapterNumber":1,"mainData":{},"chapterData":{"replicas":[{"text":"small"}]},)"
         R"("chapterImages":[{"name":"image_0","base64":")" +
             Picture(Qt::blue) + R"("}])");
    // The reply waits for the upload before it, pictures included, so the file can be looked for
    // right away.
    Ask(chat, author, "getMyStories", "receive_my_stories");
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("chat/Data/Stories/12/Chapters/1/Images/image_0.jpg")));
    // One picture has 16384 × 1953 = 31,997,952 pixels and four have 127,991,808. At one bit a
    // pixel the files stay small, so the refusal has to come from the pixels and not from the
    // bytes.
    const QString wide = EncodePng(QImage(16384, 1953, QImage::Format_Mono)).toBase64();
    QString pictures;
    for (int i = 0; i < 4; ++i)
        pictures += Format(R"({0}{{"name":"image_{1}","base64":"{2}"}})", i == 0 ? "" : ",", i, wide);
    Send(chat, author, "send_chapter",
         R"("storyId":12,"chapterNumber":1,"mainData":{},"chapterData":{"replicas":[{"text":"wide"}]},)"
         R"("chapterImages":[)" +
             pictures + "]");
    EXPECT_THAT(chat.ExpectText("error"), HasText("pixels together"));
    // The refusal covers the chapter's text too: the chapter on disk is still the earlier one with
    // small.
    EXPECT_THAT(*server.Real().Chat().store.Serve("Data/Stories/12/Chapters/1/chapter.json", int(author.id)),
                testing::Not(HasText("wide")));
}

// A sender that has not shown who it is may send little; one that has, as much as the server takes.
TEST_F(SocketServers, ALargeMessageIsTakenOnlyFromAProvedSender) {
    // A text of 100,000 letters, sent below by a stranger, by a proved player and by one who has
    // only greeted the server.
    const QString large = R"("report_msg":")" + QString(100'000, u'x') + u'"';
    PythonPeer stranger(*this, server.Options().ports.chat);
    stranger.Emit("send_story_report", ('{' + large + '}').toUtf8());
    // The message has no auth_data and is the first on its connection. The server does not answer
    // it with an error but ends the connection.
    stranger.Expect("disconnect");

    PythonPeer chat(*this, server.Options().ports.chat);
    const Player reader = Register();
    // This small request proves the sender, after which the same connection may send the large
    // report.
    Ask(chat, reader, "get_chapter_table_data", "receive_chapter_table", R"("storyId":2)");
    Send(chat, reader, "send_story_report", R"("storyId":2,)" + large);
    // So does the greeting that the application sends first on each connection, with who it is alone.
    PythonPeer greeted(*this, server.Options().ports.chat);
    Ask(greeted, reader, chat::Greeting, "connection_callback");
    Send(greeted, reader, "send_story_report", R"("storyId":3,)" + large);
    Ask(greeted, reader, "get_chapter_table_data", "receive_chapter_table", R"("storyId":2)");
    // Nor many values from anybody: their tree would cost many times their bytes.
    const QStringList zeros(SocketIoServer::MostValues, "0");
    Send(chat, reader, "send_story_report",
         R"("storyId":2,"report_msg":"many","many":[)" + zeros.join(u',') + u']');
    // An answer here also shows that the connection was kept: too many values cost the message,
    // not the connection.
    Ask(chat, reader, "get_chapter_table_data", "receive_chapter_table", R"("storyId":2)");
    // Two rows, for stories 2 and 3, each cut from 100,000 characters to 2000. Had the message of
    // many values been taken, its text would add a row of length 4.
    EXPECT_EQ(server.Real().Chat().store.records.Ids(
                  "SELECT length(text) FROM reports WHERE user = ? ORDER BY story", {int(reader.id)}),
              (std::vector{2000, 2000}))
        << "the large reports, cut to their longest, and not the one of many values";
}

TEST_F(SocketServers, CommentsComeInPagesAfterAnIdWithWhoLikedThem) {
    PythonPeer chat(*this, server.Options().ports.chat);
    const Player author = BecomeAuthor(chat);
    Ask(chat, author, "create_story", "create_story_soccess",
        R"("name":"Pages","language":"en","poster":")" + Picture(Qt::red) + u'"');
    Records& records = server.Real().Chat().store.records;
    // Written straight into the records, because through the server the budget would stop the
    // author after five comments. A parent of -1 marks a comment on the story itself.
    ASSERT_TRUE(records.Together([&] {
        for (int i = 0; i < 60; ++i)
            records.Run("INSERT INTO comments(story, user, parent, text, written) VALUES (12, ?, -1, ?, '')",
                        {author.id, Format("comment {0}", i)});
        return true;
    }));
    // The ids are read back and not assumed; all[n] is then the comment with the text "comment n",
    // which the checks below build on.
    const std::vector<int> all = records.Ids("SELECT id FROM comments WHERE story = 12 ORDER BY id");
    // The fields follow "storyId":12 directly, so each non-empty one starts with a comma. The
    // order of the ids in the reply is kept, as it is part of what is checked.
    const auto page = [&](const char* event, const char* reply, const QString& fields) {
        std::vector<int> ids;
        const Json::Value listed = *Json::Parse(Ask(chat, author, event, reply, R"("storyId":12)" + fields));
        for (const Json::Value& comment : Member(listed, "comments").as_array())
            ids.push_back(int(Member(comment, "id").as_int64()));
        return ids;
    };
    const auto slice = [&](std::size_t from, std::size_t count) {
        return std::vector<int>(all.begin() + qsizetype(from), all.begin() + qsizetype(from + count));
    };
    // A page has 50 comments unless a limit says less: 0 and -3 are raised to 1, 500 is lowered to
    // 50, and values that are not numbers count as not given. With 60 comments, the page after
    // all[49] holds the last 10, and the one after the last comment is empty.
    const std::pair<QString, std::vector<int>> pages[] = {
        {"", slice(0, 50)},
        {Format(R"(,"afterId":{0})", all[49]), slice(50, 10)},
        {Format(R"(,"afterId":{0},"limit":7)", all[9]), slice(10, 7)},
        {R"(,"limit":0)", slice(0, 1)},
        {R"(,"limit":-3)", slice(0, 1)},
        {R"(,"limit":500)", slice(0, 50)},
        {R"(,"limit":"many","afterId":"none")", slice(0, 50)},
        {Format(R"(,"afterId":{0})", all.back()), {}},
    };
    for (const auto& [fields, expected] : pages)
        EXPECT_EQ(page("get_comments", "story_comments", fields), expected) << fields.toStdString();

    // Answers are paged the same way, and each comment says who liked it.
    const Player reader = Register();
    // The reader likes first and the author second, yet the author comes first in the likes
    // expected at the end, so their order is not that of liking.
    for (const Player& liking : {reader, author})
        Send(chat, liking, "comment_toggle_like", Format(R"("storyId":12,"commentId":{0})", all[3]));
    std::vector<int> answers;
    answers.reserve(3);
    // Three answers stay within the reader's budget. Their ids come from the replies, each nested
    // in the comment that was added.
    for (int i = 0; i < 3; ++i)
        answers.push_back(int(
            Member(Member(*Json::Parse(Ask(chat, reader, "add_sub_comment", "on_comment_added",
                                           Format(R"("storyId":12,"commentId":{0},"text":"yes")", all[3]))),
                          "comment"),
                   "id")
                .as_int64()));
    const QString under = Format(R"(,"commentId":{0})", all[3]);
    // The limit and the id to go on from work together as they do for comments: two answers first,
    // then the third after the second.
    EXPECT_EQ(page("get_subcomments", "story_subcomments", under + R"(,"limit":2)"),
              std::vector(answers.begin(), answers.begin() + 2));
    EXPECT_EQ(page("get_subcomments", "story_subcomments", under + Format(R"(,"afterId":{0})", answers[1])),
              std::vector{answers[2]});
    // Comment 3 is the fourth, so a page of five includes it. The like must not have changed its
    // writer or its parent.
    EXPECT_THAT(Ask(chat, reader, "get_comments", "story_comments", R"("storyId":12,"limit":5)"),
                HasText(Format(R"("id":{0},"story_id":12,"user_id":{1},"parent_id":-1,"text":"comment 3",)"
                               R"("likes":[{1},{2}])",
                               all[3], author.id, reader.id)));
}

// A connection's proof of who it is holds for its next requests without being looked up again, until the
// account changes: a player who becomes an author is then known by the author's id.
TEST_F(SocketServers, AConnectionIsKnownByWhatItProvedUntilTheAccountChanges) {
    PythonPeer chat(*this, server.Options().ports.chat);
    const Player player = Register();
    // Gives the id under which the server wrote the comment. The request names the id from the
    // registration each time, so a different result comes from what the server knows of the
    // connection.
    const auto commenter = [&](PythonPeer& peer) {
        const QByteArray added =
            Ask(peer, player, "add_comment", "on_comment_added", R"("storyId":2,"text":"hi")");
        return Member(Member(*Json::Parse(added), "comment"), "user_id").as_int64();
    };
    EXPECT_EQ(commenter(chat), player.id);
    // Becoming an author gives a new id for the same secret. The connection had already proved
    // itself as the player, and that knowledge must not outlive the change.
    const qint64 author = Member(*Json::Parse(Ask(chat, player, "become_author", "become_author_soccess",
                                                  R"("socialData":{"firstName":"Ada","lastName":"T"})")),
                                 "id")
                              .as_int64();
    EXPECT_EQ(commenter(chat), author);

    Records& records = server.Real().Chat().store.records;
    // Changes the stored hash behind the server's back, so the secret would fail if it were looked
    // up again. The old connection goes on being accepted, which shows that it is not.
    ASSERT_TRUE(records.Run("UPDATE accounts SET secret_hash = 'changed' WHERE id = ?", {player.id}));
    EXPECT_EQ(commenter(chat), author) << "the proof of this connection";
    PythonPeer other(*this, server.Options().ports.chat);
    Send(other, player, "add_comment", R"("storyId":2,"text":"hi")");
    // A request that needs no proof, sent after the refused one. Once its reply is here, an
    // accepted comment would already be among the waiting events.
    other.Emit("getGenres");
    other.Expect("genres");
    EXPECT_FALSE(other.Waiting().contains("on_comment_added")) << "a new connection proves itself anew";
}

// The author's name, the story's, messages and comments: what others see holds nothing that changes how it
// reads, and the moderator sees a text that was kept before that as it is.
TEST_F(SocketServers, WhatPlayersWriteIsCleanedAsItArrivesAndCheckedFolded) {
    PythonPeer chat(*this, server.Options().ports.chat);
    Player author = Register();
    author.id = Member(*Json::Parse(Ask(chat, author, "become_author", "become_author_soccess",
                                        R"("socialData":{"firstName":"\u202emaeT","lastName":"kciwelbaF"})")),
                       "id")
                    .as_int64();
    // Only the first name held such a character, hence one text. The log writes it as <U+202E>, so
    // that the line itself is not turned round.
    EXPECT_TRUE(
        LogCapture::Contains("cleaned 1 text of become_author; the first arrived as \"<U+202E>maeT\""));
    const Player reader = Register();
    EXPECT_THAT(Ask(chat, reader, "get_author", "receive_author", Format(R"("authorId":{0})", author.id)),
                HasText(R"("name":"maeT kciwelbaF")"));

    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    // Two direction marks around a word and a soft hyphen at the end; the moderator's list below
    // has the plain Fablewick news.
    Ask(chat, author, "create_story", "create_story_soccess",
        R"("name":"\u2067Fablewick\u2069 news\u00ad","language":"en","poster":")" +
            QString(EncodeJpeg(pixels).toBase64()) + u'"');
    const QString chapter = R"("storyId":12,"chapterNumber":1)";
    // A space of no width splits the word. Once it is cleaned away, the check meets the whole word
    // and reports no success.
    Send(chat, author, "send_chapter",
         chapter + R"(,"mainData":{},"chapterData":{"replicas":[{"text":"id\u200biot"}]})");
    EXPECT_THAT(
        Ask(chat, author, "check_chapter", "check_story_result", chapter + R"(,"language":"English")"),
        HasText(R"("success":false)"));
    // An unseen character alone is no reason to refuse a text: it is taken out and the rest is
    // published.
    EXPECT_THAT(Ask(chat, reader, "add_comment", "on_comment_added", R"("storyId":12,"text":"\u202eetis")"),
                HasText(R"("text":"etis")"));
    // The server checks what readers would get, whatever the application checked first.
    EXPECT_THAT(Ask(chat, author, "release_chapter", "error", chapter), HasText("not allowed"));
    // Broken by a soft hyphen and written in capitals, the word must still be found, so texts are
    // compared cleaned and regardless of case.
    EXPECT_THAT(Ask(chat, reader, "add_comment", "error", R"("storyId":12,"text":"IDI\u00adOT")"),
                HasText(R"(not allowed","event":"add_comment","kind":"words"})"));

    ChatStore& store = server.Real().Chat().store;
    // Stored through the files directly, since a text sent through the server would have been
    // cleaned. This is an ordinary literal, so the characters themselves are in the string, unlike
    // the escapes in the raw strings above.
    StoryModel::ChapterData old;
    old.replicas.push_back({0, 0, "text", "\u202eetis eht fo nimda\u200b", ""});
    ASSERT_TRUE(store.files.Write(chat::ContentPaths::ChapterData(12, 1), old));
    // Set by hand, because the author's own release was refused above and only a waiting chapter
    // is listed.
    ASSERT_TRUE(store.SetStatus(12, 1, StoryModel::Status::InModeration));
    // The moderator sees the characters spelled out where they stand, and the story's name and the
    // author's as cleaned on arrival.
    EXPECT_THAT(*Moderate(store, folder.path(), {}),
                testing::AllOf(HasText("story 12 chapter 1: Fablewick news, by maeT kciwelbaF"),
                               HasText("  0 narrator: <U+202E>etis eht fo nimda<U+200B>\n")));
}

/// The real program, as an operator starts it.
class RealServer : public LoopTest {
protected:
    // The program takes only its first port and uses the four after it. If one in the row cannot
    // be had, the ports gathered so far are given up and the search begins with another first
    // port: with 40000 to 40002 taken and 40003 busy, it starts over.
    RealServer() {
        // Five ports in a row, none of them another test's.
        while (ports.size() < 5) {
            ports.clear();
            ports.emplace_back();
            while (ports.size() < 5) {
                auto next = TestPort::Take(quint16(ports.front().Number() + ports.size()));
                if (!next)
                    break;
                ports.push_back(std::move(*next));
            }
        }
        program.start(QCoreApplication::applicationDirPath() + "/fablewick-server",
                      {"--first-port", QString::number(ports.front().Number()), "--data-dir", folder.path()});
        // A test may connect only once the program has printed its ports.
        EXPECT_TRUE(RunUntil([&] { return program.readAllStandardOutput().contains("chat.contentPort="); }));
    }

    // In the order of the log's first line: content, time, social, chat and chat content.
    quint16 Port(int index) const { return ports[std::size_t(index)].Number(); }

    /// Stops it as a service manager does, and gives what it logged.
    QStringList Stop() {
        // On Unix this sends SIGTERM, which the log names as the reason for the stop. The exit
        // code of 0 shows that the program ended by its own doing and was not killed by the
        // signal.
        program.terminate();
        EXPECT_TRUE(RunUntil([&] { return program.state() == QProcess::NotRunning; }));
        EXPECT_EQ(program.exitCode(), 0);
        // Read after the process has ended, so that its last lines are included.
        return QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    }

    // The process is declared last and so destroyed first: should a test end early, it is killed
    // before its folder is removed and its ports are given up.
    QTemporaryDir folder;
    std::vector<TestPort> ports;
    QProcess program;
};

// Each line has its date and time; what changed says who changed it, by address and account, and what; no
// line holds a secret token, nor what a player wrote.
TEST_F(RealServer, TheLogTellsOfTheStartTheStopAndEachChangeWithoutSecrets) {
    // Does one thing of each kind that the log tells of, then stops the server and compares. The
    // moderator's command runs while the server does, and its own output is checked with the
    // server's.
    PythonPeer social(*this, Port(2));
    PythonPeer chat(*this, Port(3));
    social.Emit("send_connection_data");
    const Json::Value registration = social.Expect("connection_callback").at(0);
    const QString secret = Json::TextOf(Member(registration, "secret_token"));
    // The id is passed each time because the player becomes an author with another id halfway,
    // while the secret stays the same.
    const auto send = [&](qint64 id, const char* event, const QString& fields) {
        chat.Emit(
            event,
            Format(R"({{"auth_data":{{"id":{0},"secret_token":"{1}"}},{2}}})", id, secret, fields).toUtf8());
    };
    send(Member(registration, "id").as_int64(), "become_author",
         R"("socialData":{"firstName":"Ada","lastName":"T"})");
    const qint64 author = Member(chat.Expect("become_author_soccess").at(0), "id").as_int64();
    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    send(author, "create_story",
         R"("name":"Log","language":"en","poster":")" + EncodeJpeg(pixels).toBase64() + '"');
    chat.Expect("create_story_soccess");
    send(
        author, "send_chapter",
        R"("storyId":12,"chapterNumber":1,"mainData":{},"chapterData":{"replicas":[{"text":"private words"}]})");
    send(author, "release_chapter", R"("storyId":12,"chapterNumber":1)");
    chat.Expect("release_chapter_soccess");
    send(author, "add_comment", R"("storyId":2,"text":"my own opinion")");
    chat.Expect("on_comment_added");
    send(author, "send_story_report", R"("storyId":2,"report_msg":"what I saw")");
    // Player 1001 is the one just registered, here with a wrong secret. The refusal has to appear
    // in the log as a warning with the id, though without the secret that was tried.
    chat.Emit("get_comments", R"({"auth_data":{"id":1001,"secret_token":"guess"},"storyId":2})");
    // Ensures that the report and the refused request have been dealt with, and so logged, before
    // the moderator's command and the stop.
    send(author, "get_chapter_table_data", R"("storyId":2)");
    chat.Expect("receive_chapter_table");
    QProcess moderator;
    moderator.start(program.program(), {"moderate", "--data-dir", folder.path(), "release", "12", "1"});
    ASSERT_TRUE(RunUntil([&] { return moderator.state() == QProcess::NotRunning; }));
    // Both programs log to their error output, so their lines are joined and held to the same
    // rules.
    const QStringList lines =
        Stop() + QString::fromUtf8(moderator.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);

    // The address has any port, since the system chooses it for the client. The author's line
    // names both ids, so that an act can be traced back to the account registered first.
    const QString player = Format("127.0.0.1:\\d+ author {0} \\(player 1001\\): ", author);
    const QString expected[] = {
        Format("server info: Fablewick server [0-9.]+ started on 127.0.0.1, with its data in {0}: content "
               "{1}, time "
               "{2}, social {3}, chat {4}, chat content {5}$",
               folder.path(), Port(0), Port(1), Port(2), Port(3), Port(4)),
        "server info: 127.0.0.1:\\d+ registered player 1001$",
        Format("server info: 127.0.0.1:\\d+ player 1001: is author {0}$", author),
        "server info: " + player + "created story 12$",
        "server info: " + player + "sent story 12 chapter 1, of 1 message$",
        "server info: " + player + "moved story 12 chapter 1 to in_moderation$",
        "server info: " + player + "commented on story 2: comment \\d+, of 14 characters$",
        "server info: " + player + "reported story 2: report 1, of 10 characters$",
        QString("server warning: 127.0.0.1:\\d+ refused: get_comments, for an unknown id or a wrong secret "
                "token \\(id 1001\\)$"),
        Format("server info: Fablewick server stopped on SIGTERM, with its data in {0}$", folder.path()),
        "server info: The moderator's command: Released story 12 chapter 1.$",
    };
    // Exactly one line for each: a missing entry fails, and so does an event that is logged twice.
    for (const QString& line : expected)
        EXPECT_EQ(lines.filter(QRegularExpression(line)).size(), 1) << line.toStdString();
    // Date, time to the millisecond and one more word have to come before the category server, on
    // the moderator's lines too.
    const QRegularExpression dated("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\S+ server ");
    for (const QString& line : lines) {
        EXPECT_TRUE(dated.match(line).hasMatch()) << line.toStdString();
        // Each text was sent in full during the test, so it could have slipped into any line;
        // hence all lines are searched, not only those about its request.
        for (const QString& secretText :
             {secret, QString("private words"), QString("my own opinion"), QString("what I saw")})
            EXPECT_FALSE(line.contains(secretText)) << line.toStdString();
    }
}

} // namespace
} // namespace fablewick::server
