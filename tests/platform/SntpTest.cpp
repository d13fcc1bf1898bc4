/*
 * Checks how a time server's reply is read, from packets put together by hand, and that a request
 * to a server that gives no time still ends in one answer of -1.
 */
#include "platform/base/Format.h"
#include "platform/net/SntpClient.h"
#include "tests/support/SceneTest.h"
#include <QUdpSocket>

namespace fablewick {
namespace {

TEST(SntpReplies, CountOnlyFromASynchronisedServerThatWasAsked) {
    // Builds the 48 bytes: two of head, 22 zeros, the echoed nonce, eight zeros and the time sent.
    const auto read = [](const QByteArray& head, const QByteArray& nonce, const QByteArray& time) {
        return SntpClient::ReadReply(
            QByteArray::fromHex(head + QByteArray(44, '0') + nonce + QByteArray(16, '0') + time),
            0x1122334455667788);
    };
    const QByteArray ours = "1122334455667788";
    // e0000000 is 3,758,096,384 seconds and 80000000 half a second, given in milliseconds. Small
    // values belong to the next era: 1 becomes 2^32 + 1.
    EXPECT_EQ(read("2402", ours, "e000000080000000"), 3'758'096'384'500.0);
    EXPECT_EQ(read("2402", ours, "0000000100000000"), 4'294'967'297'000.0) << "after 2036";
    EXPECT_EQ(read("2402", ours, "0000000000000000"), 0.0);
    EXPECT_EQ(read("2400", ours, "e000000000000000"), -1.0) << "told to go away";
    EXPECT_EQ(read("e402", ours, "e000000000000000"), -1.0) << "not synchronised";
    // Empty means that the packet is ignored; -1 is a server's refusal.
    EXPECT_EQ(read("2302", ours, "e000000000000000"), std::nullopt) << "a client's packet";
    EXPECT_EQ(read("2402", "0000000000000001", "e000000000000000"), std::nullopt);
    EXPECT_EQ(read("2402", ours, "e000"), std::nullopt);
}

using Sntp = LoopTest;

TEST_F(Sntp, AnswersOnceForASilentAClosedAndANamelessServer) {
    QUdpSocket silent;
    ASSERT_TRUE(silent.bind(QHostAddress::LocalHost));
    SntpClient client(0.05);
    const QObject owner;
    std::vector<double> replies;
    for (const QString& server :
         {Format("127.0.0.1:{0}", silent.localPort()), QString("127.0.0.1:1"), QString()})
        client.Ask(&owner, server, [&](double reply) { replies.push_back(reply); });
    // No answer may arrive inside Ask itself.
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(RunUntil([&] { return !loop.IsAwaitingOutside(); }));
    EXPECT_THAT(replies, testing::ElementsAre(-1, -1, -1));
}

} // namespace
} // namespace fablewick
