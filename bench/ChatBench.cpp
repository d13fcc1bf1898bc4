#include "bench/Measures.h"
#include "chatstories/reading/chat/ScrollView.h"
#include "chatstories/reading/chat/StoryChat.h"
#include "platform/base/Format.h"
#include "platform/scene/ScrollArea.h"
#include "tests/support/journey/ChatJourney.h"

#include <benchmark/benchmark.h>

namespace fablewick {
namespace {

/// A reader with a chapter of that many messages before it, and some more to come.
struct ChatReader : ChatJourney {
    explicit ChatReader(int read, int unread = 0) {
        LaunchAsAuthor();
        for (int i = 0; i < read + unread; ++i)
            chapter.replicas.push_back(
                {i, i % 3, "text", Format("Message {0}, which is long enough to wrap once.", i), ""});
        Chat().ReadingOf(Story).bookmark = read - 1;
        Node& screen = Chat().Open<chat::StoryChat>("ChatStoryChat")->Host();
        list = &chat::ScrollView::CreateReader(Chat(), *screen.Require("Body"));
    }
    void TestBody() override {}

    void Open() {
        list->Init(Story, 1, chapter, {}, false);
        platform().loop.Tick(0);
    }

    static constexpr int Story = 2;
    chat::StoryModel::ChapterData chapter;
    chat::ScrollView* list = nullptr;
};

/// The budget is 300 ms.
void ChatOf1000MessagesReopens(benchmark::State& run) {
    ChatReader reader(1000);
    for (auto _ : run)
        reader.Open();
}
BENCHMARK(ChatOf1000MessagesReopens)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The thousandth is to cost what the tenth does.
void ChatMessageIsAddedAfter(benchmark::State& run) {
    ChatReader reader(int(run.range()), 20);
    reader.Open();
    for (auto _ : run)
        reader.list->NextReplica(true);
}
BENCHMARK(ChatMessageIsAddedAfter)
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// A reader at the end of a chapter of that many messages pulls it down half a screen at each frame until
/// its first message shows at the top. The frames are as many as the messages; each is to cost what the
/// screen shows. The memory is what the whole program holds at the top, less what it held at the end.
void ChatScrollsToItsFirstMessage(benchmark::State& run) {
    ChatReader reader(int(run.range()));
    double frames = 0;
    double added = 0;
    for (auto _ : run) {
        run.PauseTiming();
        reader.Open();
        ScrollArea& area = reader.list->Area();
        const double before = bench::StatusMiB("VmRSS");
        run.ResumeTiming();
        while (!area.Content().Find("Message0") || area.Offset().y() >= 1) {
            area.SetOffset(area.Offset() - QPointF(0, area.Height() / 2));
            reader.platform().loop.Tick(1.0 / 60);
            ++frames;
        }
        run.PauseTiming();
        added = std::max(added, bench::StatusMiB("VmRSS") - before);
        run.ResumeTiming();
    }
    run.counters["frames"] = frames / double(run.iterations());
    run.counters["added_MiB"] = added;
}
BENCHMARK(ChatScrollsToItsFirstMessage)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace fablewick
