#include "core/net/ServerManager.h"
#include "menu/MenuUIController.h"
#include "platform/base/Format.h"
#include "tests/support/journey/Journey.h"

#include <benchmark/benchmark.h>

namespace fablewick {
namespace {

struct MenuApplication : Journey {
    void TestBody() override {}
};

/// Ten lines of twenty books, each with a preview of its own that has not been read yet.
std::vector<ServerGenreData> StockLibrary(ServerManager& server) {
    const AvailableBookInfo sample = *server.getBookInfoByID("Verdane_1");
    server.AvailableBooks = {std::make_shared<AvailableBookInfo>(sample)};
    std::vector<ServerGenreData> genres(10, {"Fantasy"});
    for (int i = 0; i < 200; ++i) {
        AvailableBookInfo& book =
            *server.AvailableBooks.emplace_back(std::make_shared<AvailableBookInfo>(sample));
        book.UID = Format("Book_{0}", i);
        book.PreviewInfo = BookPreviewInfo(sample.UID, "English");
        book.PreviewInfo.PreviewBundle = sample.PreviewInfo.PreviewBundle;
        genres[i / 20].Books.push_back(book.UID);
    }
    return genres;
}

/// The budget is 100 ms, with the layout and the removal of the build before.
void MenuOf200Books(benchmark::State& run) {
    MenuApplication app;
    app.LaunchAsReturningPlayer();
    for (auto _ : run) {
        run.PauseTiming();
        const auto genres = StockLibrary(*app.GC().ServerM);
        run.ResumeTiming();
        app.GC().MenuUI->FillGenresList(genres);
        app.platform().loop.Tick(0);
    }
}
BENCHMARK(MenuOf200Books)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace fablewick
