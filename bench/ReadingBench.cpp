#include "bench/Measures.h"
#include "reader/UIBookInfo.h"
#include "story/packages/BundlesController.h"
#include "tests/support/journey/EditedBookJourney.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <span>
#include <unistd.h>

namespace fablewick {
namespace {

using namespace bench;

constexpr int Lines = 5000;
constexpr int Variables = 200;

struct LongBook : EditedBookJourney {
    explicit LongBook(int lines) {
        edition.base.GlobalVariables.push_back(GeneratedVariables(Variables));
        Read(GeneratedChapter(lines, Variables));
    }
    void TestBody() override {}

    /// Loads the book's files and opens it afresh, at its saved point.
    void Reopen() {
        bool loaded = false;
        Book().CloseBook(false);
        Book().ClearLastBook();
        BundlesController& content = *GC().BundlesC;
        content.LoadBook(bookId, true,
                         [&](bool) { content.LoadChapter(1, true, [&](bool) { loaded = true; }, {}, {}); },
                         {}, {});
        WaitUntil("the chapter is loaded", [&] { return loaded; });
        Book().OpenBook(bookId, true);
    }
};

/// From a tap to the next line built and durably saved, against the plainest durable write of the same
/// document.
void TapToSavedLine(benchmark::State& state) {
    LongBook reading(Lines);
    BookController& book = reading.Book();
    std::vector<double> taps, writes;
    for (auto _ : state) {
        book.GetBookUIC()->CheckFinalizationBuildingDialogFrag();
        if (book.FlowPlayer->CurrentObject()->Properties.OutputPins[0].Connections.size() > 1)
            book.Continue();
        taps.push_back(Milliseconds(
            [&] { book.CurrentChoice() ? book.ChooseChoiceEntryHandler(0, false) : book.Continue(); }));
        state.SetIterationTime(taps.back() / 1000);

        const QByteArray document = reading.platform().preferences->GetString("Data");
        writes.push_back(Milliseconds([&] { WriteSyncAndRename(reading.TemporaryPath("plain"), document); }));
        reading.Step();
    }
    const size_t tenth = taps.size() / 10;
    state.counters["last_tenth_to_first"] =
        Median(std::span(taps).last(tenth)) / Median(std::span(taps).first(tenth));
    state.counters["plain_write_ms"] = Median(writes);
    state.counters["to_plain_write"] = Median(taps) / Median(writes);
}
BENCHMARK(TapToSavedLine)->Iterations(Lines - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

void OpenChapter(benchmark::State& state) {
    LongBook reading(int(state.range(0)));
    for (auto _ : state) {
        state.SetIterationTime(Milliseconds([&] { reading.Reopen(); }) / 1000);
        reading.Step();
    }
}
BENCHMARK(OpenChapter)
    ->Arg(Lines)
    ->Arg(std::int64_t{10} * Lines)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void OpenAndCloseBooks(benchmark::State& state) {
    LongBook reading(100);
    const auto visitBoth = [&] {
        for (const char* id : {"Brivant_1", "Verdane_1"}) {
            reading.PressBack();
            reading.OpenBook(id);
        }
    };
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        visitBoth();
    // The local server's replies and the network thread's buffers come and go in real time; a reading
    // taken while a package is on its way counts them, so each reading waits for them to drain.
    const auto heap = [] {
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return double(mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    const double before = heap();
    for (auto _ : state)
        visitBoth();
    state.counters["heap_growth_KB"] = (heap() - before) / 1024;
}
BENCHMARK(OpenAndCloseBooks)->Iterations(50)->Unit(benchmark::kMillisecond);

void FlowPlayerMoves(benchmark::State& state) {
    struct Walker final : AJFlowPlayer::Listener {
        void OnBranchesUpdated(const AJBranches&) override {}
        void OnFlowPlayerPaused(const AJObj&) override {}
        void OnChapterLeft() override { player.Load("chapter"); }
        void OnWalkFailed(const Error& error) override { qFatal("%s", qPrintable(error.message)); }
        void OnNegativeVariable(const QString&, int) override {}

        AJFlowPlayer player{*this};
    } walker;
    AJFlowPlayer& player = walker.player;
    if (!player.Init(std::make_shared<AJLinkerOutputBase>(), {}) ||
        !player.LoadChapterObjects(
            std::make_shared<AJLinkerOutputChapterFlow>(GeneratedChapter(Lines, Variables).flow)))
        return state.SkipWithError("The generated chapter is malformed");
    player.Load("chapter");
    for (auto _ : state)
        player.Play(0);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FlowPlayerMoves);

} // namespace
} // namespace fablewick
