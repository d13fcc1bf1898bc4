// Opening books and going back, again and again, holds no more memory than the first time.

#include "tests/support/journey/Heap.h"
#include "tests/support/journey/Journey.h"

#include <limits>

namespace fablewick {
namespace {

using RepeatedOpenings = Journey;

TEST_F(RepeatedOpenings, HoldNoMoreOfTheMainHeap) {
    if (MainHeapInUse() == 0)
        GTEST_SKIP() << "another allocator stands in for malloc's";
    LaunchAsReturningPlayer({}, WithoutAds);
    const auto visitAll = [&] {
        for (const char* id : {"Brivant_1", "Verdane_1", "Morvaine_1", "Harrowin_1"}) {
            OpenBook(id);
            PressBack();
            WaitFor("MainScrollView");
        }
    };
    // The least main heap after each of three rounds: now and then what is drawn holds a few hundred
    // kilobytes more for a while. The test's own copy of the log, which grows with every line, is let go.
    const auto leastOverThreeRounds = [&] {
        double least = std::numeric_limits<double>::max();
        for (int round = 0; round < 3; ++round) {
            visitAll();
            LogCapture::Clear();
            least = std::min(least, SettledMainHeap(*this));
        }
        return least;
    };
    // What is made once, such as a font's glyphs and each book's saved record, is made in the first round.
    visitAll();
    const double before = leastOverThreeRounds();
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round)
        visitAll();
    const double after = leastOverThreeRounds();
    // An opening builds about 25 MB of screens and pictures; what it keeps is a few bytes.
    const double openings = (Rounds + 3) * 4;
    EXPECT_LT((after - before) / openings, 8 * 1024) << "bytes kept by each opening";
}

} // namespace
} // namespace fablewick
