/*
 * Runs the client against a Python server in real time, through connecting, exchanging events and
 * reconnecting after a drop, and checks the frame decoder by itself. The callbacks record what
 * arrives, and the tests run the loop until enough has been recorded.
 */
#include "platform/base/Format.h"
#include "platform/net/SocketIoClient.h"
#include "platform/net/SocketIoProtocol.h"
#include "tests/support/PythonPeer.h"
#include "tests/support/SceneTest.h"

namespace fablewick {
namespace {

using SocketIoPeer = LoopTest;

TEST_F(SocketIoPeer, OurClientSpeaksToAnotherServerAndSurvivesADrop) {
    PythonPeer server(*this);
    SocketIoClient client(Format("ws://127.0.0.1:{0}", server.Port()), 30);
    QStringList heard;
    client.On("open", [&](const Json::Value&) { heard += "open"; });
    client.On("close", [&](const Json::Value&) { heard += "close"; });
    client.On("reply", [&](const Json::Value& data) { heard += Json::Write(data); });
    const auto hear = [&](qsizetype count) {
        const auto awaiting = loop.AwaitOutside();
        return RunUntil([&] { return heard.size() >= count; });
    };

    // Before the connection is open an event is refused, not kept for later: the server's first
    // message is "connect".
    EXPECT_FALSE(client.Emit("early"));
    client.Connect();
    EXPECT_EQ(server.ExpectText("connect"), R"("/socket.io/?EIO=4&transport=websocket")");
    ASSERT_TRUE(hear(1));

    // 9007199254740993 is 2^53 + 1, which a double cannot hold. With the order of keys and the
    // text beyond ASCII, it must survive the way there and back byte for byte.
    const QByteArray data = R"({"z":9007199254740993,"a":"Привет 🔑","m":[null,1.5]})";
    EXPECT_TRUE(client.Emit("ask", *Json::Parse(data)));
    EXPECT_EQ(server.ExpectText("ask"), data);
    EXPECT_TRUE(client.Emit("bare"));
    EXPECT_TRUE(server.Expect("bare").empty());

    // Longer than the server waits for a pong.
    const auto realTime = loop.AwaitOutside();
    Wait(3);
    server.Emit("reply", data);
    ASSERT_TRUE(hear(2));

    server.DropConnections();
    ASSERT_TRUE(hear(4));
    EXPECT_EQ(heard, (QStringList{"open", data, "close", "open"}));
    EXPECT_TRUE(client.Emit("again"));
    server.Expect("again");
}

// A server that takes each connection and soon breaks it, as one does that sends frames beyond the limit,
// must not be dialled again every second for ever.
TEST_F(SocketIoPeer, AServerThatKeepsBreakingItsConnectionsIsTriedEverMoreSlowly) {
    PythonPeer server(*this);
    SocketIoClient client(Format("ws://127.0.0.1:{0}", server.Port()), 30);
    int opened = 0;
    double closedAt = 0;
    std::vector<double> gaps;
    client.On("open", [&](const Json::Value&) {
        // The first opening has no drop before it, so gaps are measured from the second on.
        if (opened++)
            gaps.push_back(loop.Time() - closedAt);
    });
    client.On("close", [&](const Json::Value&) { closedAt = loop.Time(); });
    const auto realTime = loop.AwaitOutside();
    client.Connect();
    ASSERT_TRUE(RunUntil([&] { return opened == 1; }));
    for (int drop = 1; drop <= 2; ++drop) {
        server.DropConnections();
        ASSERT_TRUE(RunUntil([&] { return opened == drop + 1; }));
    }
    ASSERT_EQ(gaps.size(), 2u);
    // The waits grow from about one second to about two, with a tenth allowed for timing. A
    // connection that opened and soon broke must not reset the wait.
    EXPECT_GE(gaps[0], 0.9);
    EXPECT_GE(gaps[1], 1.9);
}

TEST(SocketIoFrames, MalformedOnesAreErrorsAndForeignOnesUnused) {
    // These begin as an event or an opening but lack a valid body, so decoding fails. Those in the
    // next list are valid to receive and simply go unused.
    for (const char* text : {"42", "42[", "42[]", "42{}", "42[7,{}]", "0", "0[]"})
        EXPECT_FALSE(SocketIo::Decode(text)) << text;
    for (const char* text : {"", "6", "hello", R"(42/other,["event"])", "43[]"})
        EXPECT_EQ(SocketIo::Decode(text)->kind, SocketIo::Frame::Unused) << text;
    // The 17 between the type and the array is an acknowledgement number, to be skipped when
    // reading the event's name.
    EXPECT_EQ(SocketIo::Decode(R"(4217["asked",{}])")->event, "asked");
}

} // namespace
} // namespace fablewick
