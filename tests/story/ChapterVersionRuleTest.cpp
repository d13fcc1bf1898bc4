/*
 * Runs a ChapterVersionRule over three chapters of a book and compares the versions it picks, and
 * those the book then holds, with a table. Choose and Record alternate on the same book, so what
 * is recorded for one chapter is in place when the next is chosen. In the table "5" and "6" are
 * versions the book already had and "7" is the one handed to the rule.
 */
#include "story/packages/model/ChapterVersionRule.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

AJGridAssetJSON Grid(const QStringList& chapters) {
    AJGridAssetJSON grid;
    for (const QString& characters : chapters) {
        // Each string is one chapter's cast: "a b" gives the IDs a and b. The "started" row lists
        // them as "b a" and still keeps version 5, so order is no change of cast.
        const QStringList ids = characters.split(u' ');
        grid.Chapters.push_back({.CharactersIDs = {ids.begin(), ids.end()}});
    }
    return grid;
}

TEST(ChapterVersions, FollowTheCatalogueOnlyWhereTheyMust) {
    const struct {
        const char* what;
        QStringList stored;
        QStringList grid;
        bool continued, tester;
        QStringList fetched, storedAfter;
    } cases[] = {
        {"started", {"5", "5", "5"}, {"b a", "c", "d"}, false, false, {"5", "5", "7"}, {"5", "5", "5"}},
        {"an earlier cast changed",
         {"5", "5"},
         {"a b", "x", "d"},
         false,
         false,
         {"5", "7", "7"},
         {"5", "7", "7"}},
        {"continued", {"5", "5", "6"}, {"x", "y", "z"}, true, false, {"5", "5", "6"}, {"5", "5", "6"}},
        {"continued but never fetched", {"5"}, {"a", "c", "d"}, true, false, {"7", "", "7"}, {"7", "", "7"}},
        {"a tester", {"5", "5", "5"}, {"a b", "c", "d"}, true, true, {"7", "7", "7"}, {"5", "5", "5"}},
        {"a grid that is too short", {"5", "5"}, {"a b"}, false, false, {"5", "7", "7"}, {"5", "7", "7"}},
    };
    for (const auto& test : cases) {
        BookLoadData book("Book");
        book.SetAssetsGridV2(Grid({"a b", "c"}));
        for (int i = 0; i < test.stored.size(); ++i)
            book.SetChapterVersion(i + 1, test.stored[i]);

        const ChapterVersionRule rule{3, test.continued, test.tester, "7", Grid(test.grid)};
        QStringList fetched, storedAfter;
        for (int chapterN = 1; chapterN <= 3; ++chapterN) {
            const auto choice = rule.Choose(book, chapterN);
            rule.Record(book, chapterN, choice);
            fetched += choice.version;
            storedAfter += book.GetChapterVersion(chapterN);
            // Once a choice that asks for an update is recorded, choosing again must not ask for
            // it a second time.
            EXPECT_FALSE(choice.update && rule.Choose(book, chapterN).update) << test.what;
        }
        EXPECT_EQ(fetched, test.fetched) << test.what;
        EXPECT_EQ(storedAfter, test.storedAfter) << test.what;
        // The book starts with two chapters in its grid. A catalogue of three extends it to three,
        // while one of a single chapter must not cut it short.
        EXPECT_EQ(std::ssize(book.AssetsGridV2->Chapters), std::max<qsizetype>(2, test.grid.size()))
            << test.what;
    }
}

} // namespace
} // namespace fablewick
