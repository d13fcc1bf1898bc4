#include "platform/net/Http.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScriptedWeb.h"

namespace fablewick {
namespace {

class HttpRequests : public LoopTest {
protected:
    Result<QByteArray> Get(HttpRequest request) {
        std::optional<Result<QByteArray>> outcome;
        http.Get(&loop, std::move(request), [&](Result<QByteArray> result) { outcome = std::move(result); });
        EXPECT_FALSE(outcome) << "answered within the call";
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(Error{"no end"});
    }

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

TEST_F(HttpRequests, SendCredentialsToTheirOwnHostAlone) {
    ScriptedWeb elsewhere;
    web.Answer("page", "text");
    web.Redirect("moved", web.Address("page"));
    web.Redirect("away", elsewhere.Address("page"));
    elsewhere.Answer("page", "text");
    EXPECT_EQ(Get({.address = web.Address("moved"), .authorization = "Basic MTpz"}).ValueOr({}), "text");
    EXPECT_FALSE(Get({.address = web.Address("away"), .authorization = "Basic MTpz"}));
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
    EXPECT_TRUE(Get({web.Address("page")}));
}

} // namespace
} // namespace fablewick
