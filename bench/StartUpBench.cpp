#include "bench/Measures.h"
#include "core/state/SaveLoadSystem.h"
#include "core/state/model/SaveDocument.h"
#include "platform/base/Format.h"
#include "tests/support/journey/Journey.h"

#include <QEventLoop>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <numeric>

namespace fablewick {
namespace {

using namespace bench;

struct Application : Journey {
    void TestBody() override {}
};

/// Books of nine chapters, with forty variables each: ten make a document of about 100 KB, a hundred one
/// of about 1 MB.
void AddYearsOfReading(SaveLoadData& state, int books) {
    StorySnapshot snapshot{.EntryObjectID = "0x01000000000012AB"};
    for (int i = 0; i < 40; ++i)
        snapshot.GlobalVariables[Format("Story.Variable{0}", i)] = i;
    for (int i = 0; i < books; ++i) {
        const auto book = state.Books.emplace_back(std::make_shared<BookLoadData>(Format("Book_{0}", i)));
        for (int chapter = 0; chapter < 9; ++chapter)
            book->SaveChapterSnapshot(chapter, std::make_shared<StorySnapshot>(snapshot));
    }
}

/// A save after a line, against a plain write, fsync and rename of the same bytes, taken in turn; the
/// ratio is of their medians. The budget is one and a half times.
void SaveOfALargeState(benchmark::State& run) {
    Application app;
    app.LaunchAsReturningPlayer([&](SaveLoadData& state) { AddYearsOfReading(state, int(run.range(0))); });
    SaveLoadSystem& state = *app.GC().DataC;
    std::vector<double> saves, writes, serialising;
    SaveDocumentWriter writer;
    for (auto _ : run) {
        // The line is another, and the document's length changes with it, as it does with most lines,
        // so that all of it moves.
        UserStats& stats = state.Data.Stats;
        stats.LastPhraseTechId = QString(++stats.LastOpenedChapterN % 7, u'x');
        QElapsedTimer timer;
        timer.start();
        if (!state.Save())
            return run.SkipWithError("the save failed");
        saves.push_back(double(timer.nsecsElapsed()) / 1e6);
        run.SetIterationTime(saves.back() / 1000);
        SettleFolder(app.TemporaryPath({}));

        const QByteArray document = app.platform().preferences->GetString(SaveLoadSystem::PrefsName);
        timer.start();
        WriteSyncAndRename(app.TemporaryPath("plain"), document);
        writes.push_back(double(timer.nsecsElapsed()) / 1e6);
        SettleFolder(app.TemporaryPath({}));

        timer.start();
        benchmark::DoNotOptimize(writer.Write(state.Data));
        serialising.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    run.counters["bytes"] = double(app.platform().preferences->GetString(SaveLoadSystem::PrefsName).size());
    run.counters["save_ms"] = Median(saves);
    run.counters["plain_write_ms"] = Median(writes);
    run.counters["serialising_ms"] = Median(serialising);
    run.counters["times_plain_write"] = Median(saves) / Median(writes);
    // With the copying of the log into the file, which comes once in some saves.
    run.counters["mean_times_plain_write"] =
        std::reduce(saves.begin(), saves.end()) / std::reduce(writes.begin(), writes.end());
}
BENCHMARK(SaveOfALargeState)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The real program, from the start of its process until it has drawn the menu. The budget is 750 ms.
void WarmStartToTheMenu(benchmark::State& run) {
    Application app;
    app.LaunchAsReturningPlayer();
    app.Quit();
    const QStringList arguments = app.server.Arguments() << "--language=en"
                                                         << "--data-dir=" + app.TemporaryPath(app.dataFolder);
    for (auto _ : run) {
        QEventLoop serving;
        QProcess program;
        QByteArray log;
        QObject::connect(&program, &QProcess::readyReadStandardError, [&] {
            if (log.append(program.readAllStandardError()).contains("Start-up is over"))
                serving.quit();
        });
        QTimer::singleShot(10'000, &serving, [&] { serving.exit(1); });
        QElapsedTimer timer;
        timer.start();
        program.start(QCoreApplication::applicationDirPath() + "/fablewick", arguments);
        const bool failed = serving.exec() != 0;
        run.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        program.kill();
        program.waitForFinished();
        if (failed)
            return run.SkipWithError("the program did not reach its menu");
    }
}
BENCHMARK(WarmStartToTheMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fablewick
