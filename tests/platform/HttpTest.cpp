/*
 * Runs real requests against small scripted servers and checks how each one ends: with a body,
 * with an error, or with no call at all once its owner is gone. The fixture's helper starts a
 * request and turns the event loop until the answer arrives, while the servers record what reached
 * them. Many tests rest on those records, since an error alone does not show whether a request was
 * sent.
 */
#include "platform/net/Http.h"
#include "platform/media/Pictures.h"
#include "platform/media/SharedPictures.h"
#include "platform/net/PublicAddress.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScriptedWeb.h"

#include <thread>

namespace fablewick {
namespace {

class HttpRequests : public LoopTest {
protected:
    // The callback writes into a local variable, so the loop must turn here until it has run. An
    // answer within the call itself counts as a failure, because callers may rely on getting
    // control back first.
    Result<QByteArray> Get(HttpRequest request) {
        std::optional<Result<QByteArray>> outcome;
        http.Get(&loop, std::move(request), [&](Result<QByteArray> result) { outcome = std::move(result); });
        EXPECT_FALSE(outcome) << "answered within the call";
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(Error{"no end"});
    }

    // Declared before the client and therefore destroyed after it, so the server outlives the
    // client that talks to it.
    ScriptedWeb web;
    Http http{1.5};
};

TEST_F(HttpRequests, FollowARedirectAndReportProgress) {
    web.Answer("book", QByteArray(300'000, 'b'));
    web.Redirect("old", web.Address("book"));
    float progress = 0;
    EXPECT_EQ(Get({web.Address("old"), [&](float part) { progress = part; }}).ValueOr({}).size(), 300'000);
    EXPECT_EQ(progress, 1);
}

TEST_F(HttpRequests, EveryFailureEndsInAnError) {
    // This body is 19 bytes, far below the limit of 1000 used here, so only the status can make it
    // fail.
    web.Answer("gone", "<html>a page</html>", 404);
    web.Answer("large", QByteArray(5000, 'x'));
    web.Redirect("local", "file:///etc/hostname");
    web.Redirect("circle", web.Address("circle"));
    web.Stall("silent");
    for (const QString& address :
         {web.Address("gone"), web.Address("large"), web.Address("local"), web.Address("circle"),
          web.Address("silent"), QString("file:///etc/hostname"), QString("qrc:/art/icons/close.svg"),
          QString()})
        EXPECT_FALSE(Get({.address = address, .maximumBytes = 1000})) << address;

    web.SetListening(false);
    EXPECT_FALSE(Get({web.Address("gone")}));
}

TEST_F(HttpRequests, ReadChunkedBodies) {
    const QByteArray book(2500, 'c');
    web.Answer("chunked", book);
    web.Chunk("chunked");
    EXPECT_EQ(Get({web.Address("chunked")}).ValueOr({}), book);
    // A chunked body does not announce its length, so the limit has to be applied to the bytes as
    // they arrive: 2500 against 2000.
    EXPECT_THAT(Get({.address = web.Address("chunked"), .maximumBytes = 2000}).Message(),
                HasText("too large"));
}

TEST_F(HttpRequests, EndByTheirDeadlineWithTheConnectionClosedHoweverTheBytesCome) {
    web.Answer("slow", QByteArray(2000, 's'));
    web.Trickle("slow");
    web.Answer("head", "{}");
    web.LongHead("head", 64 << 20);
    const std::pair<const char*, const char*> cases[] = {{"slow", "did not end in time"},
                                                         {"head", "header is too long"}};
    // Both requests have the same deadline of half a second, so the message tells which limit
    // ended them: time for the slow body, size for the head of 64 MiB.
    for (const auto& [path, message] : cases)
        EXPECT_THAT(Get({.address = web.Address(path), .seconds = 0.5}).Message(), HasText(message)) << path;
    // One hang-up is due for each of the two cases. The server may notice it only after the client
    // has its error, hence the wait.
    EXPECT_TRUE(RunUntil([&] { return web.hangUps == 2; })) << web.hangUps;

    web.LongHead("head", Http::LongestHead / 2);
    EXPECT_EQ(Get({web.Address("head")}).ValueOr({}), "{}");
}

// The main thread stands still as a stopped process does, or one that a phone froze in the background: longer
// than the silence and the deadline allow, long enough for the server to give up on the connection.
TEST_F(HttpRequests, CountOnlyTheTimeInWhichTheProgramRanAndMakeAConnectionCutMeanwhileAgain) {
    web.Stall("book");
    std::optional<Result<QByteArray>> outcome;
    http.Get(&loop, {.address = web.Address("book"), .seconds = 2},
             [&](Result<QByteArray> result) { outcome = std::move(result); });
    // The request must have reached the server before the thread stops, or there would be no
    // connection to cut.
    ASSERT_TRUE(RunUntil([&] { return web.requests.size() == 1; }));
    const double stopped = loop.StoppedTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    web.SetListening(false);
    web.ClearRules();
    web.Answer("book", "the book");
    web.SetListening(true);

    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome.value_or(Error{"no end"}).ValueOr({}), "the book");
    // The first request was cut and the second is its repeat. The caller sees a single answer,
    // though the pause of 2.5 seconds was longer than the deadline of 2.
    EXPECT_EQ(web.requests.size(), 2);
    EXPECT_GT(loop.StoppedTime() - stopped, 2);
}

TEST_F(HttpRequests, SendCredentialsToTheirOwnHostAlone) {
    ScriptedWeb elsewhere;
    web.Answer("page", "text");
    web.Redirect("moved", web.Address("page"));
    web.Redirect("away", elsewhere.Address("page"));
    elsewhere.Answer("page", "text");
    EXPECT_EQ(Get({.address = web.Address("moved"), .authorization = "Basic MTpz"}).ValueOr({}), "text");
    EXPECT_FALSE(Get({.address = web.Address("away"), .authorization = "Basic MTpz"}));
    // Two come from the address that moved and its target, the third from the redirect that was
    // then refused.
    EXPECT_EQ(web.authorizations, (QList<QByteArray>{"Basic MTpz", "Basic MTpz", "Basic MTpz"}));
    EXPECT_TRUE(elsewhere.requests.isEmpty());
    EXPECT_TRUE(Get({web.Address("away")})) << "without credentials a redirect goes anywhere";
}

TEST_F(HttpRequests, DieWithTheirOwner) {
    web.Answer("page", "text");
    auto owner = std::make_unique<QObject>();
    http.Get(owner.get(), {web.Address("page")}, [](const auto&) { ADD_FAILURE(); });
    owner.reset();
    EXPECT_FALSE(loop.IsAwaitingOutside());
    // A further request turns the loop to its end, which gives a stray callback of the dead owner
    // time to show itself.
    EXPECT_TRUE(Get({web.Address("page")}));
}

// A list of many rows by a few writers asks for each writer's picture once.
TEST_F(HttpRequests, ForOnePictureAreOneWhileItIsOnItsWayOrHeld) {
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(Qt::red);
    web.Answer("face.png", EncodePng(face));
    SharedPictures pictures(http, [](const QByteArray& body) { return Sprite::Decode(body); });
    std::vector<Sprite> shown;
    const auto ask = [&] {
        pictures.Get(&loop, {web.Address("face.png")},
                     [&](const Result<Sprite>& picture) { shown.push_back(picture.ValueOr({})); });
    };
    for (int row = 0; row < 20; ++row)
        ask();
    ASSERT_TRUE(RunUntil([&] { return shown.size() == 20; }));
    EXPECT_EQ(web.requests.size(), 1);
    EXPECT_TRUE(std::ranges::all_of(shown, [&](const Sprite& one) { return one && one == shown.front(); }));

    ask();
    EXPECT_EQ(shown.size(), 21U) << "a picture that is held is answered within the call";
    // The list holds the last copies of the picture, so clearing it lets the picture go and the
    // next call must fetch.
    shown.clear();
    ask();
    ASSERT_TRUE(RunUntil([&] { return shown.size() == 1; }));
    EXPECT_EQ(web.requests.size(), 2) << "a picture that nobody holds is fetched again";

    shown.clear();
    // Callers that wait together share a failure as well: three calls cost one request, and each
    // gets an empty sprite.
    web.Answer("face.png", "no picture");
    for (int row = 0; row < 3; ++row)
        ask();
    ASSERT_TRUE(RunUntil([&] { return shown.size() == 3; }));
    EXPECT_FALSE(shown.front());
    EXPECT_EQ(web.requests.size(), 3);
}

TEST(PublicAddresses, AreThoseOfTheInternetAtLarge) {
    // The private block that starts at 172.16 ends with 172.31, so 172.32 is public. IPv6 forms
    // that carry an IPv4 address are judged by the address inside: 808:808 is four eights and
    // public, a00:1 lies in the private ten network.
    const std::pair<const char*, bool> cases[] = {
        {"8.8.8.8", true},
        {"172.32.0.1", true},
        {"2a00:1450::1", true},
        {"::ffff:93.184.216.34", true},
        {"127.0.0.1", false},
        {"127.9.9.9", false},
        {"10.1.2.3", false},
        {"172.16.0.1", false},
        {"172.31.255.255", false},
        {"192.168.1.1", false},
        {"169.254.169.254", false},
        {"100.64.0.1", false},
        {"0.0.0.0", false},
        {"255.255.255.255", false},
        {"224.0.0.251", false},
        {"::1", false},
        {"::", false},
        {"::ffff:127.0.0.1", false},
        {"::ffff:10.0.0.1", false},
        {"fe80::1", false},
        {"fd12:3456::1", false},
        {"ff02::1", false},
        {"64:ff9b::808:808", true},
        {"64:ff9b::a00:1", false},
    };
    for (const auto& [address, isPublic] : cases)
        EXPECT_EQ(IsPublicAddress(QHostAddress(address)), isPublic) << address;
    EXPECT_FALSE(IsPublicAddress(QHostAddress()));
}

TEST_F(HttpRequests, ForAnAddressFromOthersGoOnlyToOurServersOrThePublicInternet) {
    ScriptedWeb stranger;
    stranger.Answer("photo", "a stranger's");
    web.Answer("photo", "ours");
    web.Redirect("ours", web.Address("photo"));
    web.Redirect("away", stranger.Address("photo"));
    web.Redirect("circle", web.Address("circle"));
    const auto guarded = [&](const QString& address) {
        return Get({.address = address, .publicOrOneOf = QList<QUrl>{QUrl(web.Address())}});
    };

    EXPECT_EQ(guarded(web.Address("photo")).ValueOr({}), "ours");
    EXPECT_EQ(guarded(web.Address("ours")).ValueOr({}), "ours");
    // A host name shows nothing of where it leads, so the check has to hold for the address it
    // resolves to.
    const QString localName = "http://localhost:" + QString::number(stranger.Port()) + "/photo";
    for (const QString& address : {stranger.Address("photo"), web.Address("away"), localName,
                                   web.Address("circle"), QString("file:///etc/hostname")})
        EXPECT_FALSE(guarded(address)) << address;
    // Nothing may even arrive at the stranger: refusing only after the answer would already have
    // sent the request.
    EXPECT_TRUE(stranger.requests.isEmpty()) << stranger.requests.join(", ").toStdString();
    EXPECT_FALSE(loop.IsAwaitingOutside());
}

} // namespace
} // namespace fablewick
