/*
 * Drives the social client against a server in another process and checks the events it sends,
 * what it stores and what it hands to its callbacks. A test sets the stored data first, because
 * connecting acts on it at once: a new user is registered, while a known one sends leftover
 * receipts and asks for news. Serve then plays the server's part, and the test looks at the data,
 * the rewards shown and the log. The last test feeds messages to the plugin receiver, without a
 * server.
 */
#include "platform/base/Format.h"
#include "platform/loop/Random.h"
#include "social/protocol/SocialFieldLimits.h"
#include "social/protocol/Social_Receiver.h"
#include "social/protocol/Social_ServerAPI.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PythonPeer.h"
#include "tests/support/SceneTest.h"

namespace fablewick {
namespace {

class SocialProtocol : public LoopTest {
protected:
    // The first number of each pair is the diamonds. They differ from what the server claims
    // below, so a test can tell whose amount was used.
    SocialProtocol() { data.rewardData = {.registrationBonus = {10, 2}, .firstBuyBonus = {30, 5}}; }

    /// Emits the event and waits until the client has handled it, whatever it made of it.
    void Serve(const char* event, const QByteArray& json) {
        // The client logs this error event, and events of one connection arrive in order, so once
        // the mark is in the log the event before it has been handled. The number keeps an earlier
        // mark from ending the wait too soon.
        const QString mark = QString::number(++served_);
        server.Emit(event, json);
        server.Emit("error", R"({"err":"mark )" + mark.toUtf8() + "\"}");
        const auto awaiting = loop.AwaitOutside();
        ASSERT_TRUE(RunUntil([&] { return LogCapture::Contains("err: mark " + mark); }));
    }

    /// With the request token, which is drawn anew each time, checked for its shape and taken out.
    QString Sent(const char* event) {
        static const QRegularExpression token(R"re("open_token":"\d[0-9A-Za-z]{8}")re");
        return QString(server.ExpectText(event)).replace(token, "TOKEN");
    }

    // Declared before the client, whose address needs the port. The data and counters that the
    // client's callbacks write to come before it as well, and so outlive it.
    PythonPeer server{*this};
    Social_Data data;
    Random random{7};
    int saves = 0;
    int diamondsPaid = 0;
    std::vector<ReciveRewardData> shown;
    Social_ServerAPI api{data,
                         random,
                         {.server = Format("ws://127.0.0.1:{0}", server.Port()),
                          .patienceSeconds = 30,
                          .tokenKey = "key",
                          .platform = "android",
                          .pushId = "device",
                          .language = "English",
                          .save = [this] { ++saves; },
                          .pay = [this](const Social_RewardData& reward) { diamondsPaid += reward.diamonds; },
                          .showRewards = [this](const auto& rewards) { shown = rewards; }}};

private:
    int served_ = 0;
};

TEST_F(SocialProtocol, RegistersOnceAndStoresOnlyAWholeReply) {
    api.Connect();
    EXPECT_THAT(
        Sent("send_connection_data").toStdString(),
        testing::MatchesRegex(
            R"(\{"platform":"android","push_id":"device","language":"English",TOKEN,"token_id":[0-9]{6}\})"));

    // One reply lacks the secret and the next has its id as text. Neither may be stored even in
    // part, so the id stays at -1.
    Serve("connection_callback", R"({"id":5,"referral_code":"AB"})");
    Serve("connection_callback", R"({"id":"5","referral_code":"AB","secret_token":"hush"})");
    EXPECT_EQ(data.userData.id, -1);
    // This is 2^24 + 1, the first whole number that a float cannot hold, so an id passed through a
    // float would come back changed.
    Serve("connection_callback", R"({"id":16777217,"referral_code":"AB","secret_token":"hush"})");
    EXPECT_EQ(saves, 1);

    const QString identity = R"({"auth_data":{"id":16777217,"sub_id":-1,TOKEN,"secret_token":"hush"})";
    // This one is above 2^53, beyond what a double holds exactly, and it goes out as text.
    api.SendVkId(10'000'000'000'000'001, "p");
    EXPECT_EQ(Sent("add_vk"), identity + R"(,"vk_id":"10000000000000001","photo_url":"p"})");
    api.SendRewardReceive({4});
    EXPECT_EQ(Sent("send_reward_receive"), identity + R"(,"reward_ids":[4]})");

    server.DropConnections();
    server.Expect("connect");
    // Makes sure that the client has handled something on the new connection before the test looks
    // for a repeated handshake.
    Serve("referrals", R"({"rows":[]})");
    EXPECT_EQ(server.Waiting(), QStringList()) << "the handshake belongs to the first connection";
    EXPECT_FALSE(LogCapture::Contains("hush"));
}

TEST_F(SocialProtocol, ChecksEachEventWholeAndTrustsTheCatalogueForAmounts) {
    // With an id already stored the client counts as registered, and on connecting it asks for
    // rewards and referrals.
    data.userData.id = 9;
    api.Connect();
    server.Expect("send_check_reward");
    server.Expect("send_check_referrals");

    Serve("referrals",
          R"({"rows":[{"row_id":7,"guest_id":70},{"row_id":2,"guest_id":20,"story_passed":true}]})");
    // Row 3 has no guest, so the whole event is refused, its good row included, and the earlier
    // list stays. That list is ordered by row, which puts guest 20 of row 2 before guest 70 of row
    // 7.
    Serve("referrals", R"({"rows":[{"row_id":1,"guest_id":10},{"row_id":3}]})");
    ASSERT_EQ(data.userData.referralsData.size(), 2u);
    EXPECT_EQ(data.userData.referralsData[0].id, 20);
    EXPECT_TRUE(data.userData.referralsData[0].storyPassed);

    // The first reward pays the catalogue's 30 and not the 500 sent, the second is dropped for its
    // negative tickets, and the third has no catalogue entry and keeps its own 20.
    Serve("delayed_rewards",
          R"({"res":[{"id":1,"reward_type":"referral_first_buy","diamonds":500,"guest_id":20},
                                        {"id":2,"reward_type":"compensation","diamonds":20,"tickets":-3},
                                        {"id":3,"reward_type":"compensation","diamonds":20}]})");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].data.diamonds, 30);
    EXPECT_EQ(shown[1].id, 3);
    EXPECT_EQ(shown[1].data.diamonds, 20);
    EXPECT_TRUE(LogCapture::Contains("The reward 2 is left out: it brings -3"));

    auto closedWindow = std::make_unique<QObject>();
    api.SendRefferralEnter(closedWindow.get(), "CODE", {}, [](const Inviter&) { ADD_FAILURE(); });
    // The window that asked is gone before the answer comes, so its callback must not run. The
    // bonus of 10 is paid all the same, and only once for two answers.
    closedWindow.reset();
    for (int repeat = 0; repeat < 2; ++repeat)
        Serve("referral_regester_success",
              R"({"first_name":"A","last_name":"B","photo":"","gender":"female"})");
    EXPECT_EQ(diamondsPaid, 10);
}

TEST_F(SocialProtocol, SendsTheReceiptsLeftOverAtEachConnectionBeforeAskingForRewards) {
    data.userData.id = 9;
    data.unsentReceipts = {4, 5};
    api.Connect();
    const QString identity = R"({"auth_data":{"id":9,"sub_id":-1,TOKEN,"secret_token":""})";
    // Each receipt left over goes out in an event of its own, in the stored order, and the request
    // for rewards follows only after the last.
    EXPECT_EQ(Sent("send_reward_receive"), identity + R"(,"reward_ids":[4]})");
    EXPECT_EQ(Sent("send_reward_receive"), identity + R"(,"reward_ids":[5]})");
    server.Expect("send_check_reward");
    EXPECT_TRUE(data.unsentReceipts.empty());
    // Emptying the list is saved once, not once for each receipt.
    EXPECT_EQ(saves, 1);

    data.unsentReceipts = {6};
    server.DropConnections();
    EXPECT_EQ(Sent("send_reward_receive"), identity + R"(,"reward_ids":[6]})") << "and at a reconnection";
    EXPECT_TRUE(data.unsentReceipts.empty());
}

TEST_F(SocialProtocol, RefusesAnEventWithAFieldBeyondItsLimitAndLogsNoSecret) {
    api.Connect();
    server.Expect("send_connection_data");
    // The limit is inclusive: 257 bytes are refused here, and 256 are accepted further down.
    const QByteArray secret(257, 'S');
    Serve("connection_callback", R"({"id":5,"referral_code":"AB","secret_token":")" + secret + "\"}");
    // For a secret the log gives only the length; for the referral code below it also quotes the
    // beginning.
    EXPECT_TRUE(LogCapture::Contains("secret_token is 257 bytes long, above 256"));
    EXPECT_FALSE(LogCapture::Contains("SSSS"));
    const QByteArray code(65, 'C');
    Serve("connection_callback", R"({"id":5,"referral_code":")" + code + R"(","secret_token":"hush"})");
    EXPECT_TRUE(LogCapture::Contains("referral_code is 65 bytes long, above 64, beginning \"CCCC"));
    EXPECT_EQ(data.userData.id, -1);
    EXPECT_EQ(saves, 0);

    Serve("connection_callback",
          R"({"id":5,"referral_code":"AB","secret_token":")" + secret.left(256) + "\"}");
    ASSERT_EQ(data.userData.id, 5);
    const auto listOf = [](int count) {
        QByteArray rows = "[";
        for (int row = 0; row < count; ++row)
            rows += Format(R"({{"row_id":{0},"guest_id":{0}}},)", row).toUtf8();
        // Turns the last comma into the closing bracket, so count must be at least 1.
        rows.back() = ']';
        return R"({"rows":)" + rows + "}";
    };
    // Taken from the table of limits itself, so the test still fits when the number there changes.
    const int most = int(std::ranges::find(SocialFields, "rows", &Json::FieldLimit::key)->most);
    Serve("referrals", listOf(most));
    EXPECT_EQ(data.userData.referralsData.size(), std::size_t(most));
    Serve("referrals", listOf(most + 1));
    Serve("delayed_rewards",
          R"({"res":[{"id":1,"reward_type":"compensation","photo":")" + QByteArray(2049, 'p') + "\"}]}");
    EXPECT_EQ(data.userData.referralsData.size(), std::size_t(most)) << "the last good list stays";
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(LogCapture::Contains(Format("rows has {0} items, above {1}", most + 1, most)));
}

TEST_F(SocialProtocol, AnswersARewardThatWasPaidAndIsListedAgainWithItsReceiptAndShowsItNoMore) {
    data.userData.id = 9;
    // Reward 7 is already noted as paid, so when the server lists it again it is only
    // acknowledged, and reward 8 alone is shown.
    data.paidRewards = {7};
    api.Connect();
    server.Expect("send_check_reward");
    Serve("delayed_rewards", R"({"res":[{"id":7,"reward_type":"compensation","diamonds":5},)"
                             R"({"id":8,"reward_type":"compensation","diamonds":6}]})");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, 8);
    EXPECT_THAT(Sent("send_reward_receive"), HasText(R"("reward_ids":[7])"));
}

TEST(PluginMessages, ReachTheirListenersOnlyWhenReadable) {
    Social_Receiver receiver;
    const QObject window;
    QStringList heard;
    receiver.authInfoCallback = [&](const AuthInfo& user) { heard += user.first_name; };
    receiver.groupInfoCallback.Set(&window, [&](bool member) { heard += member ? "member" : "stranger"; });
    receiver.shareCallback.Set(&window, [&] { heard += "shared"; });
    // Ten messages lead to four calls. Among those dropped are an empty response, an object
    // without one, JSON cut short and a bare separator.
    for (const char* message :
         {R"(authInfo|{"response":[{"first_name":"Ada","id":1}]})", R"(authInfo|{"response":[]})",
          R"(groupInfo|{"response":1})", R"(groupInfo|{"response":2})", "groupInfo|{}", "groupInfo|{",
          "shareCallback|false", "shareCallback", "|", R"(returnData|{"response":[{}]})"})
        receiver.ReciveData(message);
    EXPECT_EQ(heard, (QStringList{"Ada", "member", "stranger", "shared"}));
}

} // namespace
} // namespace fablewick
