/*
 * Runs the linked benchmarks with Qt drawing offscreen and in software.
 */
#include <QGuiApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // These are set before the application object is made, because Qt chooses its platform while
    // constructing it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules("fablewick.info=false");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
