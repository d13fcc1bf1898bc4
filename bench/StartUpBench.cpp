#include "core/state/SaveLoadSystem.h"
#include "platform/base/Format.h"
#include "tests/support/journey/Journey.h"

#include <QEventLoop>
#include <QProcess>
#include <QSaveFile>

#include <benchmark/benchmark.h>

namespace fablewick {
namespace {

struct Application : Journey {
    void TestBody() override {}
};

/// Ten books of nine chapters, with forty variables each: a document of about 100 KB.
void AddYearsOfReading(SaveLoadData& state) {
    StorySnapshot snapshot{.EntryObjectID = "0x01000000000012AB"};
    for (int i = 0; i < 40; ++i)
        snapshot.GlobalVariables[Format("Story.Variable{0}", i)] = i;
    for (int i = 0; i < 10; ++i) {
        const auto book = state.Books.emplace_back(std::make_shared<BookLoadData>(Format("Book_{0}", i)));
        for (int chapter = 0; chapter < 9; ++chapter)
            book->SaveChapterSnapshot(chapter, std::make_shared<StorySnapshot>(snapshot));
    }
}

/// The budget is twice a plain write, fsync and rename of the same bytes.
void SaveOfALargeState(benchmark::State& run) {
    Application app;
    app.LaunchAsReturningPlayer(AddYearsOfReading);
    SaveLoadSystem& state = *app.GC().DataC;
    const QByteArray document = app.SavedDocument();
    double saving = 0;
    double plainWriting = 0;
    for (auto _ : run) {
        // The document's length changes, as it does with most lines, so that all of it moves.
        state.Data.Stats.LastPhraseTechId = QString(++state.Data.Stats.LastOpenedChapterN % 7, u'x');
        QElapsedTimer timer;
        timer.start();
        state.Save();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        run.SetIterationTime(seconds);
        saving += seconds;

        timer.start();
        QSaveFile file(app.TemporaryPath("plain"));
        if (!file.open(QFile::WriteOnly) || file.write(document) < 0 || !file.commit())
            return run.SkipWithError("the plain write failed");
        plainWriting += double(timer.nsecsElapsed()) / 1e9;
    }
    run.counters["bytes"] = double(document.size());
    run.counters["times_plain_write"] = saving / plainWriting;
}
BENCHMARK(SaveOfALargeState)->UseManualTime()->Unit(benchmark::kMillisecond);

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
