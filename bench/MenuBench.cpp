#include "bench/Measures.h"
#include "core/net/ServerManager.h"
#include "menu/MenuUIController.h"
#include "platform/base/Format.h"
#include "tests/support/journey/Journey.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace fablewick {
namespace {

struct MenuApplication : Journey {
    void TestBody() override {}
};

/// Lines of twenty books, each with a preview of its own that has not been read yet.
std::vector<ServerGenreData> StockLibrary(ServerManager& server, int books) {
    const AvailableBookInfo sample = *server.getBookInfoByID("Verdane_1");
    BookShelf shelf;
    shelf.Add(std::make_shared<AvailableBookInfo>(sample));
    std::vector<ServerGenreData> genres(std::size_t(books / 20), {"Fantasy"});
    for (int i = 0; i < books; ++i) {
        auto book = std::make_shared<AvailableBookInfo>(sample);
        book->UID = Format("Book_{0}", i);
        book->PreviewInfo = BookPreviewInfo(sample.UID, "English");
        book->PreviewInfo.PreviewBundle = sample.PreviewInfo.PreviewBundle;
        genres[i / 20].Books.push_back(book->UID);
        shelf.Add(std::move(book));
    }
    server.AvailableBooks = std::move(shelf);
    return genres;
}

/// The time includes the layout and the removal of the build before. The memory is what the whole
/// program holds with the last build on the screen.
void MenuOfBooks(benchmark::State& run, int books) {
    MenuApplication app;
    app.LaunchAsReturningPlayer();
    for (auto _ : run) {
        run.PauseTiming();
        const auto genres = StockLibrary(*app.GC().ServerM, books);
        run.ResumeTiming();
        app.GC().MenuUI->FillGenresList(genres);
        app.platform().loop.Tick(0);
    }
    run.counters["rss_MiB"] = bench::StatusMiB("VmRSS");
    run.counters["peak_MiB"] = bench::StatusMiB("VmHWM");
}

/// The budget is 40 ms.
void MenuOf200Books(benchmark::State& run) {
    MenuOfBooks(run, 200);
}
BENCHMARK(MenuOf200Books)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The budget is 150 ms and 400 MiB.
void MenuOf2000Books(benchmark::State& run) {
    MenuOfBooks(run, 2000);
}
BENCHMARK(MenuOf2000Books)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace fablewick
