/*
 * Drives TimersController against time servers and a web service that the tests script, on a loop
 * and clock that they move by hand. The fixture is itself the TimeServerClient: the controller
 * calls its Ask, which notes the server and posts the scripted reply to the loop. Nothing is
 * answered until a test runs the loop by Step, Wait, Tick or RunUntil. The tests follow the order
 * of the sources, the differences in seconds and the probe for a connection.
 */
#include "core/net/ServerTimeRequest.h"
#include "core/net/TimersController.h"
#include "platform/net/Http.h"
#include "platform/net/TimeServerClient.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScriptedWeb.h"

namespace fablewick {
namespace {

using testing::ElementsAre;

const DateTime Noon = DateTime::FromCivil(2024, 5, 1, 12);

class NetworkTime : public LoopTest, public TimeServerClient {
protected:
    // The reply is posted and not given inside the call, so the controller sees it on a later turn
    // of the loop. A server without a script gives NoReply, while silent means that the callback
    // is not called at all. The server is noted in both cases.
    void Ask(const QObject* owner, const QString& server, Callback<double> onReply) override {
        asked += server;
        if (!silent)
            loop.Post(owner, [onReply, reply = replies.value(server, NoReply)] { onReply(reply); });
    }

    // A reply counts milliseconds from the start of 1900, so midnight of 2 January 1900 would be
    // 86,400,000.
    static double Reply(DateTime time) {
        return (time - DateTime::FromCivil(1900, 1, 1)).TotalSeconds() * 1000;
    }

    std::int64_t Fetch() {
        std::optional<std::int64_t> ticks;
        timers.GetRealUTCTime([&](std::int64_t time) { ticks = time; });
        EXPECT_TRUE(RunUntil([&] { return ticks.has_value(); }));
        return ticks.value_or(0);
    }

    QHash<QString, double> replies;
    bool silent = false;
    QStringList asked;
    ScriptedWeb web;
    Http http{15};
    // Declared last because it is built from http and web, and so it is also destroyed before
    // them.
    TimersController timers{clock, *this, {"a", "b", "c", "d"}, http, web.Address("time.php")};
};

TEST_F(NetworkTime, OneFetchServesEveryCallerFromTheFirstServerThatAnswers) {
    replies["b"] = Reply(Noon);
    std::vector<std::int64_t> times;
    const auto note = [&](std::int64_t ticks) { times.push_back(ticks); };
    // The inner call is made from within the first answer, when the time is already known. Its
    // result comes after that of GetFinalTime, and it causes no second round of questions.
    timers.GetRealUTCTime([&](std::int64_t) { timers.GetRealUTCTime(note); });
    timers.GetFinalTime(2'000'000'000, note);
    Step(5);
    EXPECT_THAT(times, ElementsAre(Noon.Ticks + 2'000'000'000 * TicksPerSecond, Noon.Ticks));
    EXPECT_THAT(asked, ElementsAre("a", "b"));
}

TEST_F(NetworkTime, FallsBackToTheTimeServiceAndThenToNoTime) {
    web.Answer("time.php", R"({"time": 1600000000})");
    EXPECT_NEAR((DateTime{Fetch()} - DateTime::FromCivil(2020, 9, 13, 12, 26, 40)).TotalSeconds(), 0, 140);
    EXPECT_THAT(asked, ElementsAre("a", "b", "c", "d"));

    // A reply that means 1970 ends the round at the first server and the web service is tried
    // next. That one fails with 500, which leaves NoTime.
    asked.clear();
    replies["a"] = Reply(DateTime::FromCivil(1970, 1, 1));
    web.Answer("time.php", "", 500);
    EXPECT_EQ(Fetch(), TimersController::NoTime);
    EXPECT_THAT(asked, ElementsAre("a")) << "a nonsense time skips the other servers";

    web.Stall("time.php");
    // Left empty until the callback runs, so that an answer of false differs from no answer.
    std::optional<bool> ok;
    timers.GetRealDiffInSeconds(0, [&](bool known, int) { ok = known; });
    Step(3);
    loop.Tick(10.1);
    EXPECT_EQ(ok, false);

    // 946000000 falls in the last days of 1999 and is refused although it is well-formed JSON, as
    // is a number far too large for a date.
    for (const char* body : {"", "{}", R"({"time": "now"})", R"({"time": 946000000})", R"({"time": 1e38})"})
        EXPECT_EQ(ServerTimeRequest::ParseReply(body).Message(), "parse error") << body;
}

TEST_F(NetworkTime, DifferencesDoNotFollowADeviceClockThatIsFast) {
    replies["a"] = Reply(Noon);
    const struct {
        std::int64_t ticks;
        bool withTimeZone, withNegative;
        std::optional<int> seconds;
    } cases[] = {
        {Noon.Ticks + 10 * TicksPerSecond, false, false, 10},
        {Noon.Ticks - 10 * TicksPerSecond, false, false, 0},
        {Noon.Ticks - 10 * TicksPerSecond, false, true, -10},
        {Noon.Ticks + 4 * TicksPerHour, true, false, 3600},
        {Noon.Ticks + 1001 * TicksPerDay, false, false, std::nullopt},
        {INT64_MAX, false, true, std::nullopt},
        {0, true, true, INT_MIN},
    };
    for (const auto& test : cases) {
        clock.now = Noon + TimeSpan::FromHours(1);
        // Starts from a value that no row expects, so a callback that is not called fails the
        // refused rows as well.
        std::optional<int> real = 12345;
        timers.GetRealDiffInSeconds(
            test.ticks, [&](bool ok, int seconds) { real = ok ? std::optional(seconds) : std::nullopt; },
            test.withTimeZone, test.withNegative);
        Step(2);
        EXPECT_EQ(real, test.seconds);
        // The local difference has no flag for failure and gives 0 where the other one refuses. It
        // is asked for after the real time has come in, and matches it although the device clock
        // is an hour ahead.
        EXPECT_EQ(timers.GetLocalDiffInSeconds(test.ticks, test.withTimeZone, test.withNegative),
                  test.seconds.value_or(0));
    }
}

TEST_F(NetworkTime, OverlappingProbesShareOneAnswerWithinFourSeconds) {
    std::vector<bool> answers;
    const auto probeTwice = [&] {
        for (int i = 0; i < 2; ++i)
            timers.CheckInternet([&](bool connected) { answers.push_back(connected); });
    };
    // Both probes must stay open at 3.9 seconds and be answered with false by 4.1.
    silent = true;
    probeTwice();
    Wait(3.9);
    EXPECT_TRUE(answers.empty());
    Wait(0.2);
    silent = false;
    // Zero is no usable time, but any reply proves that there is a connection.
    replies["c"] = 0;
    probeTwice();
    Wait(5);
    EXPECT_THAT(answers, ElementsAre(false, false, true, true));
}

} // namespace
} // namespace fablewick
