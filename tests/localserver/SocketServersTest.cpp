#include "localserver/chat/ChatServer.h"
#include "localserver/chat/Moderation.h"
#include "platform/base/Format.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "social/protocol/SocialFieldLimits.h"
#include "tests/support/PythonPeer.h"
#include "tests/support/SceneTest.h"
#include "tests/support/journey/TestServer.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace fablewick::server {
namespace {

using Json::Member;

/// Our servers, spoken to by a socket.io client that we did not write.
class SocketServers : public LoopTest {
protected:
    struct Player {
        qint64 id = 0;
        QString secret;
        QString code;
    };

    Player Register() {
        social.Emit("send_connection_data");
        const Json::Value reply = social.Expect("connection_callback").at(0);
        return {Member(reply, "id").as_int64(), Json::TextOf(Member(reply, "secret_token")),
                Json::TextOf(Member(reply, "referral_code"))};
    }

    static void Send(PythonPeer& peer, const Player& player, const char* event, const QString& fields = {}) {
        peer.Emit(event,
                  (Format(R"({{"auth_data":{{"id":{0},"secret_token":"{1}"}})", player.id, player.secret) +
                   (fields.isEmpty() ? "" : ",") + fields + u'}')
                      .toUtf8());
    }

    static QByteArray Ask(PythonPeer& peer, const Player& player, const char* event, const char* reply,
                          const QString& fields = {}) {
        Send(peer, player, event, fields);
        return peer.ExpectText(reply);
    }

    QTemporaryDir folder;
    TestServer server{folder.path(), clock};
    PythonPeer social{*this, server.Options().ports.social};
};

TEST_F(SocketServers, ReferralsAreProvedPaidOnceAndSettledOnlyByTheirOwner) {
    const Player host = Register();
    const Player guest = Register();
    const auto code = [](const QString& text) { return R"("referral_code":")" + text + u'"'; };

    Ask(social, {host.id, guest.secret}, "send_check_reward", "error");
    EXPECT_THAT(Ask(social, guest, "send_referral_data", "referral_regester_err", code("' OR 1=1 --")),
                HasText("unknown_code"));
    EXPECT_THAT(Ask(social, guest, "send_referral_data", "referral_regester_err", code(guest.code)),
                HasText("own_code"));
    // Names come from the network's directory, by the id that a sign-in sends; other ids stay nameless.
    Send(social, host, "add_vk", R"("vk_id":"10000000000000001","photo_url":"http://127.0.0.1/ada.png")");
    Send(social, guest, "add_fb", R"("fb_id":"77","photo_url":"http://127.0.0.1/x.png")");
    Send(social, guest, "add_fb", R"("fb_id":"10000000000000003","photo_url":"http://127.0.0.1/ben.png")");
    EXPECT_EQ(Ask(social, guest, "send_referral_data", "referral_regester_success", code(host.code)),
              R"({"first_name":"Ada","last_name":"Testwood","photo":"http://127.0.0.1/ada.png",)"
              R"("gender":"female"})");
    EXPECT_THAT(Ask(social, guest, "send_referral_data", "referral_regester_err", code(host.code)),
                HasText("second_code"));

    Send(social, guest, "send_first_buy");
    Send(social, guest, "send_first_buy");
    Send(social, guest, "send_reward_receive", R"("reward_ids":[1,2])");
    EXPECT_EQ(Ask(social, host, "send_check_reward", "delayed_rewards").count("reward_type"), 2);
    EXPECT_THAT(Ask(social, host, "send_check_referrals", "referrals"),
                HasText(R"("story_passed":false,"first_purchase_made":true)"));
    EXPECT_THAT(Ask(social, host, "send_check_referrals", "referrals"),
                HasText(R"("first_name":"Ben","last_name":"Sampleton","photo":"http://127.0.0.1/ben.png")"));
    Send(social, host, "send_reward_receive", R"("reward_ids":[1,2])");
    EXPECT_EQ(Ask(social, host, "send_check_reward", "delayed_rewards"), R"({"res":[]})");

    for (QDirIterator files(folder.path(), QDir::Files); files.hasNext();)
        EXPECT_FALSE(ReadFile(files.next())->contains(host.secret.toUtf8())) << files.fileName();
}

TEST_F(SocketServers, APhotoAddressIsKeptOnlyWhenOtherPlayersMayFetchIt) {
    const Player host = Register();
    const Player guest = Register();
    const auto photoOfHost = [&] {
        const QByteArray reply = Ask(social, guest, "send_referral_data", "referral_regester_success",
                                     R"("referral_code":")" + host.code + u'"');
        return Json::TextOf(Member(*Json::Parse(reply), "photo"));
    };
    const auto setPhoto = [&](const QString& address) {
        Send(social, host, "add_vk", Format(R"("vk_id":"1","photo_url":"{0}")", address));
    };
    setPhoto("https://127.0.0.1/kept.png");
    for (const QString& refused : {QString("file:///home/victim/.ssh/id_rsa"), QString("javascript:alert(1)"),
                                   "https://127.0.0.1/" + QString(LongestPhotoAddress, u'x')}) {
        setPhoto(refused);
        EXPECT_THAT(social.ExpectText("error"), HasText("photo_url")) << refused.left(40).toStdString();
    }
    EXPECT_EQ(photoOfHost(), "https://127.0.0.1/kept.png");
}

TEST_F(SocketServers, ListsNoMoreRowsThanTheApplicationTakesAndTheRestOfTheRewardsLater) {
    const Player host = Register();
    const auto count = [](const QByteArray& reply, const char* list) {
        return Member(*Json::Parse(reply), list).as_array().size();
    };
    for (std::size_t guest = 0; guest <= MostReferrals; ++guest)
        Ask(social, Register(), "send_referral_data", "referral_regester_success",
            R"("referral_code":")" + host.code + u'"');
    EXPECT_EQ(count(Ask(social, host, "send_check_referrals", "referrals"), "rows"), MostReferrals);

    for (std::size_t left : {MostRewards, MostRewards, MostReferrals + 1 - 2 * MostRewards}) {
        const QByteArray rewards = Ask(social, host, "send_check_reward", "delayed_rewards");
        ASSERT_EQ(count(rewards, "res"), left);
        QStringList ids;
        const Json::Value reply = *Json::Parse(rewards);
        for (const Json::Value& row : Member(reply, "res").as_array())
            ids << QString::number(Member(row, "id").as_int64());
        Send(social, host, "send_reward_receive", R"("reward_ids":[)" + ids.join(',') + ']');
    }
    EXPECT_EQ(count(Ask(social, host, "send_check_reward", "delayed_rewards"), "res"), 0u);
}

TEST_F(SocketServers, AChatStoryIsChangedOnlyByItsAuthorAndInsideItsFolder) {
    PythonPeer chat(*this, server.Options().ports.chat);
    const auto becomeAuthor = [&] {
        Player player = Register();
        const QByteArray reply =
            Ask(chat, player, "become_author", "become_author_soccess",
                R"("socialData":{"id":7,"firstName":"Ada","lastName":"T"},"socialId":"7")");
        player.id = Member(*Json::Parse(reply), "id").as_int64();
        return player;
    };
    const Player author = becomeAuthor();
    const Player stranger = becomeAuthor();
    EXPECT_NE(author.id, stranger.id) << "a social id proves nothing";

    QImage pixels(8, 8, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    const QString picture = EncodeJpeg(pixels).toBase64();
    EXPECT_EQ(Ask(chat, author, "create_story", "create_story_soccess",
                  R"("name":"Mine","language":"en","poster":")" + picture + u'"'),
              R"({"storyId":12})");
    const QString chapter = R"("storyId":12,"chapterNumber":1)";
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
    for (const Player& intruder : {stranger, Player{author.id, stranger.secret}}) {
        upload(intruder, "forged");
        for (const char* event : {"delete_chapter", "delete_story"})
            Send(chat, intruder, event, chapter);
    }
    Ask(chat, author, "release_chapter", "release_chapter_soccess", chapter);
    upload(author, "too late");
    EXPECT_THAT(Ask(chat, stranger, "getStoryList", "receive_story_list",
                    R"("limit":9,"genreId":-1,"language":"en","text":"MINE")"),
                HasText(R"("list":[])"));

    ChatStore& store = server.Real().Chat().store;
    EXPECT_EQ(*Moderate(store, {}), "story 12 chapter 1: Mine\n  0: honest\n");
    EXPECT_FALSE(Moderate(store, {"return", "12", "1", "no number"}));
    ASSERT_TRUE(Moderate(store, {"release", "12", "1"}));
    EXPECT_FALSE(Moderate(store, {"release", "12", "1"}));

    Send(chat, author, "save_changes",
         chapter + R"(,"changes":[{"action":"new","replica":{"id":1,"text":"more"}},)"
                   R"({"action":"delete","replica":{"id":0}}])");
    EXPECT_THAT(Ask(chat, stranger, "getStoryList", "receive_story_list",
                    R"("limit":9,"genreId":-1,"language":"en","text":"MINE")"),
                HasText(R"("id":12)"));
    EXPECT_THAT(
        *store.files.Serve("Data/Stories/12/Chapters/1/chapter.json"),
        testing::AllOf(HasText(R"("nextReplicaId":2)"), HasText("more"), testing::Not(HasText("honest"))));

    QStringList stored;
    for (QDirIterator files(folder.path(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        stored += QDir(folder.filePath("chat/Data/Stories/12")).relativeFilePath(files.next());
    EXPECT_THAT(stored, testing::UnorderedElementsAre("poster.jpg", "Chapters/1/Images/image_0.jpg"));
}

} // namespace
} // namespace fablewick::server
