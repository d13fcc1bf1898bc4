#include "chatstories/reading/chat/ScrollView.h"
#include "chatstories/reading/chat/StoryChat.h"
#include "platform/base/Format.h"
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

} // namespace
} // namespace fablewick
