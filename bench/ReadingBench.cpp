/*
 * Times a generated book from a tap to its saved line and from closing to opening again, follows
 * the heap over repeated openings, and measures bare moves of the flow player. The first three
 * drive the whole application through a LongBook, while the last walks an AJFlowPlayer alone.
 * Where a benchmark sets its time by hand, only the work inside the Milliseconds call counts, so
 * preparation and comparison writes may stand in the same loop.
 */
#include "bench/Measures.h"
#include "reader/UIBookInfo.h"
#include "story/packages/BundlesController.h"
#include "tests/support/journey/EditedBookJourney.h"
#include "tests/support/journey/Heap.h"

#include <QFile>

#include <array>
#include <benchmark/benchmark.h>
#include <span>
#include <unistd.h>

namespace fablewick {
namespace {

using namespace bench;

constexpr int Lines = 5000;
// LongBook hands the same count to the book's variables and to its chapter, so change it here and
// not at one call.
constexpr int Variables = 200;

struct LongBook : EditedBookJourney {
    explicit LongBook(int lines) {
        // The variables join the edition's base first, as Read is given the chapter alone.
        edition.base.GlobalVariables.push_back(GeneratedVariables(Variables));
        Read(GeneratedChapter(lines, Variables));
    }
    // Nothing runs as a test here: the benchmarks drive the journey themselves.
    void TestBody() override {}

    /// Loads the book's files and opens it afresh, at its saved point.
    void Reopen() {
        // The nested callbacks write to this local by reference, so the wait below keeps the frame
        // alive for them, besides holding OpenBook back until the chapter is there.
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
        // This is preparation outside the measured time: an object with several connections takes
        // one Continue first, and CurrentChoice then decides whether the timed tap picks the first
        // choice or continues.
        book.GetBookUIC()->CheckFinalizationBuildingDialogFrag();
        if (book.FlowPlayer->CurrentObject()->Properties.OutputPins[0].Connections.size() > 1)
            book.Continue();
        taps.push_back(Milliseconds(
            [&] { book.CurrentChoice() ? book.ChooseChoiceEntryHandler(0, false) : book.Continue(); }));
        state.SetIterationTime(taps.back() / 1000);

        // Read after the tap, so that the plain write gets the bytes the tap has just saved.
        const QByteArray document = reading.platform().preferences->GetString("Data");
        writes.push_back(Milliseconds([&] { WriteSyncAndRename(reading.TemporaryPath("plain"), document); }));
        reading.Step();
    }
    // Median sorts its span in place, so the two tenths are taken while the taps still stand in
    // reading order; the median of them all has to come later. 4,999 taps give tenths of 499,
    // which do not overlap.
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
        // Milliseconds gives milliseconds and SetIterationTime takes seconds.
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

/// Opens four books in turn, again and again, reading the main heap after every fifth round. The growth
/// is the median of the slopes between every two readings, which neither a stray reading nor something
/// that comes and goes moves much, for each hundred openings.
void OpenAndCloseBooks(benchmark::State& state) {
    LongBook reading(100);
    constexpr std::array Books = {"Brivant_1", "Verdane_1", "Morvaine_1", "Harrowin_1"};
    constexpr int RoundsBetweenReadings = 5;
    // From the main menu into each book and back.
    const auto visitAll = [&] {
        for (const char* id : Books) {
            reading.OpenBook(id);
            reading.PressBack();
        }
    };
    // Leaves the generated book, as each round starts from the menu. The warm-up rounds come
    // before the first reading, so that what the first visits leave in memory is not taken for
    // growth.
    reading.PressBack();
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        visitAll();
    // Each reading is taken in the main menu.
    const auto heap = [&] { return SettledMainHeap(reading); };
    std::vector<double> readings{heap()};
    int rounds = 0;
    for (auto _ : state) {
        visitAll();
        if (++rounds % RoundsBetweenReadings == 0)
            readings.push_back(heap());
    }
    std::vector<double> slopes;
    // A hundred rounds give 20 readings after the first one, so 21 in all and 210 slopes, each in
    // bytes per step between neighbouring readings.
    for (size_t i = 0; i < readings.size(); ++i)
        for (size_t j = i + 1; j < readings.size(); ++j)
            slopes.push_back((readings[j] - readings[i]) / double(j - i));
    // Five rounds of four books are 20 openings a step: a median slope of 4,096 bytes is 4 KB a
    // step, and so 20 KB for a hundred openings.
    const double openingsBetweenReadings = RoundsBetweenReadings * double(Books.size());
    state.counters["heap_growth_KB"] = Median(slopes) / 1024 * 100 / openingsBetweenReadings;
    state.counters["first_reading_MB"] = readings.front() / 1024 / 1024;
    state.counters["openings"] = double(rounds) * double(Books.size());
}
BENCHMARK(OpenAndCloseBooks)->Iterations(100)->Unit(benchmark::kMillisecond);

void FlowPlayerMoves(benchmark::State& state) {
    // Loads the chapter again whenever the walk leaves it, so the benchmark may make as many moves
    // as it likes. A failed walk ends the program instead of giving a figure.
    struct Walker final : AJFlowPlayer::Listener {
        void OnBranchesUpdated(const AJBranches&) override {}
        void OnFlowPlayerPaused(const AJObj&) override {}
        void OnChapterLeft() override { player.Load("chapter"); }
        void OnWalkFailed(const Error& error) override { qFatal("%s", qPrintable(error.message)); }
        void OnNegativeVariable(const QString&, int) override {}

        AJFlowPlayer player{*this};
    } walker;
    AJFlowPlayer& player = walker.player;
    // Init has to succeed before the chapter's objects are loaded, and a failure of either skips
    // the run before the first move.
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
