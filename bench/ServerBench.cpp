#include "bench/Measures.h"
#include "localserver/Accounts.h"
#include "localserver/chat/ChatServer.h"
#include "platform/base/Format.h"
#include "platform/net/SocketIoProtocol.h"
#include "tests/support/TestClock.h"
#include "tests/support/journey/TestServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWebSocket>

#include <benchmark/benchmark.h>

#include <deque>

namespace fablewick {
namespace {

using SocketIo::Frame;

/// A socket.io client of the chat server, over loopback from this same thread, as bare as it can be.
class ChatClient {
public:
    ChatClient(quint16 port, const server::Accounts::Registration& player) : player_(player) {
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
            if (auto frame = SocketIo::Decode(text))
                arrived_.push_back(std::move(*frame));
        });
        socket_.open(QUrl(Format("ws://127.0.0.1:{0}/socket.io/?EIO=4&transport=websocket", port)));
        Await(Frame::Open);
        socket_.sendTextMessage(SocketIo::Encode({Frame::Connect}));
        Await(Frame::Connect);
    }

    void Send(const QString& event, Json::Object data) {
        data["auth_data"] =
            Json::Object{{"id", player_.playerId}, {"secret_token", Json::FromText(player_.secretToken)}};
        socket_.sendTextMessage(SocketIo::Encode({Frame::Event, event, std::move(data)}));
    }

    /// Waits for the event, and gives its data.
    Json::Value Await(const QString& event) { return Await(Frame::Event, event).data; }

private:
    Frame Await(Frame::Kind kind, const QString& event = {}) {
        for (;;) {
            for (auto frame = arrived_.begin(); frame != arrived_.end(); ++frame) {
                if (frame->kind == kind && frame->event == event) {
                    Frame found = std::move(*frame);
                    arrived_.erase(frame);
                    return found;
                }
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    server::Accounts::Registration player_;
    QWebSocket socket_;
    std::deque<Frame> arrived_;
};

/// The real server in this process, with a story of that many comments.
struct CommentedStory {
    explicit CommentedStory(int comments) {
        server::Records& records = server.Real().Chat().store.records;
        reader = *server.Real().Players().Register();
        std::ignore = records.Together([&] {
            for (int i = 0; i < comments; ++i)
                records.Run(
                    "INSERT INTO comments(story, user, parent, text, written) VALUES (?, ?, -1, ?, ?)",
                    {Story, reader.playerId, Format("Comment {0}, long enough to be read as one.", i),
                     "2026-01-01T00:00:00Z"});
            return true;
        });
        shown =
            std::size_t(records.Row("SELECT count(*) FROM comments WHERE story = ? AND parent = -1", {Story})
                            ->front()
                            .Integer());
    }

    static constexpr int Story = 2;
    QTemporaryDir folder;
    /// Moved on a minute before each comment added, so that one player's comments keep within their budget.
    TestClock clock;
    TestServer server{folder.path(), clock};
    server::Accounts::Registration reader;
    /// With those of the sample.
    std::size_t shown = 0;
};

/// Every comment, a page after another as the application asks for them; a server that pages none gives
/// them all at the first.
std::size_t ListAll(ChatClient& client, std::size_t expected) {
    std::size_t listed = 0;
    qint64 after = 0;
    for (;;) {
        client.Send("get_comments", {{"storyId", CommentedStory::Story}, {"afterId", after}});
        const Json::Value reply = client.Await("story_comments");
        const Json::Value& page = Json::Member(reply, "comments");
        listed += page.as_array().size();
        if (page.as_array().size() < 50 || listed >= expected)
            return listed;
        after = Json::Member(page.as_array().back(), "id").as_int64();
    }
}

double AddOne(CommentedStory& story, ChatClient& client) {
    story.clock.Advance(TimeSpan::FromSeconds(61));
    return bench::Milliseconds([&] {
        client.Send("add_comment", {{"storyId", 3}, {"text", "One more."}});
        client.Await("on_comment_added");
    });
}

/// Listing a story's 2,000 comments, against adding one comment, taken in turn on one server: the target
/// is at most 15 times. Then what another client's small request waits while the whole list is asked
/// for, against what it costs alone and what the one answer that it may wait behind costs.
void CommentsOf2000AgainstOneAdded(benchmark::State& run) {
    constexpr std::size_t Comments = 2000;
    CommentedStory story{int(Comments)};
    ChatClient reader(story.server.Options().ports.chat, story.reader);
    ChatClient other(story.server.Options().ports.chat, *story.server.Real().Players().Register());
    std::vector<double> adds, lists, pages, behind;
    for (auto _ : run) {
        adds.push_back(AddOne(story, other));
        std::size_t listed = 0;
        lists.push_back(bench::Milliseconds([&] { listed = ListAll(reader, story.shown); }));
        if (listed != story.shown)
            run.SkipWithError("not every comment was listed");
        pages.push_back(bench::Milliseconds([&] {
            reader.Send("get_comments", {{"storyId", CommentedStory::Story}});
            reader.Await("story_comments");
        }));
        // The reader's request is on its way first, so that the server may well take it first.
        reader.Send("get_comments", {{"storyId", CommentedStory::Story}});
        behind.push_back(AddOne(story, other));
        reader.Await("story_comments");
        run.SetIterationTime(lists.back() / 1000);
    }
    run.counters["add_ms"] = bench::Median(adds);
    run.counters["list_ms"] = bench::Median(lists);
    run.counters["page_ms"] = bench::Median(pages);
    run.counters["times_add"] = bench::Median(lists) / bench::Median(adds);
    run.counters["behind_ms"] = bench::Median(behind);
    run.counters["behind_times_own"] = bench::Median(behind) / (bench::Median(adds) + bench::Median(pages));
}
BENCHMARK(CommentsOf2000AgainstOneAdded)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fablewick
