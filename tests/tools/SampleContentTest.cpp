/*
 * Checks the packed sample books by reading them back as the application would: the catalogue's
 * cross-references, the length of free passes, the length of texts, and the size and coverage of
 * pictures. The fixture opens the tree in the folder of the test binary and reads the catalogue
 * once per test. Two tests look at the catalogue alone; the other two go through
 * ForEachChapterAsset, which opens the chapters that the catalogue promises and hands their
 * matching assets to a callback.
 */
#include "platform/media/Pictures.h"
#include "story/graph/AJLocalizInJSONFile.h"
#include "tests/support/Testing.h"
#include "tests/tools/PackedTree.h"

#include <QCoreApplication>
#include <QDateTime>

namespace fablewick::pack {
namespace {

class SampleContent : public testing::Test {
public:
    /// Calls back with the path and bytes of each matching asset of each chapter.
    void ForEachChapterAsset(const QString& pattern,
                             const std::function<void(const QString&, const QByteArray&)>& check) {
        // Counted so that a pattern which matches nothing fails the test instead of passing it
        // without a single check.
        int count = 0;
        for (const ServerBookData& book : catalogue.Books) {
            for (int n = 1; n <= book.Profiles.Public.AvailableChaptersForVIP; ++n) {
                const auto chapter = tree.Open(book, "chapter" + QString::number(n));
                for (const QString& path : chapter->AssetPaths().filter(pattern)) {
                    check(path, *chapter->Read(path));
                    ++count;
                }
            }
        }
        EXPECT_GT(count, 0);
    }

    // Must stay above catalogue: members are initialised in the order of declaration, and the
    // catalogue is read from the tree.
    PackedTree tree{QCoreApplication::applicationDirPath()};
    ServerStoriesJSONData catalogue = tree.Catalogue();
};

TEST_F(SampleContent, TheCatalogueNamesOnlyBooksAndPacksThatItHas) {
    std::vector<QString> books, packs;
    for (const auto& genre : catalogue.Genres)
        books.insert(books.end(), genre.Books.begin(), genre.Books.end());
    for (const auto& date : catalogue.DatesConfig.Dates)
        books.push_back(date.ID);
    for (const auto& pass : catalogue.FDP_Books)
        books.push_back(pass.BookID);
    // Exactly one match is wanted: 0 means a reference to a book that is not there, 2 means a
    // duplicated ID.
    for (const QString& id : books)
        EXPECT_EQ(std::ranges::count(catalogue.Books, id, &ServerBookData::UniqueID), 1) << id;

    for (const auto& variant : catalogue.HardOffers.AB_Variants) {
        packs.insert(packs.end(), variant.StartOffers.begin(), variant.StartOffers.end());
        for (const auto& row : variant.Table)
            packs.insert(packs.end(), row.Offers.begin(), row.Offers.end());
    }
    for (const QString& id : packs)
        EXPECT_EQ(std::ranges::count(catalogue.HardOffers.Offers, id, &HardOffers_Offer::OfferId), 1) << id;
    EXPECT_EQ(catalogue.CalendarData.GiftsList.size(), 28u);
}

TEST_F(SampleContent, EachFreeDayPassLastsOneDay) {
    // The menu calls it a one-day pass: a period that spans two days would be read for up to 48 hours.
    ASSERT_FALSE(catalogue.FDP_Books.empty());
    for (const auto& pass : catalogue.FDP_Books) {
        const QDateTime start = QDateTime::fromString(pass.UTC_StartTime, Qt::ISODate);
        const QDateTime end = QDateTime::fromString(pass.UTC_EndTime, Qt::ISODate);
        ASSERT_TRUE(start.isValid() && end.isValid()) << pass.UTC_StartTime << " " << pass.UTC_EndTime;
        EXPECT_GT(end, start);
        EXPECT_LE(start.secsTo(end), 24 * 3600) << pass.UTC_StartTime;
    }
}

TEST_F(SampleContent, EveryTextFitsItsPlate) {
    ForEachChapterAsset("/Strings/", [](const QString& path, const QByteArray& bytes) {
        const auto table = Json::Read<AJLocalizInJSONFile>(bytes);
        for (const auto& [key, text] : table->Data) {
            if (key.endsWith(".directions"))
                continue;
            // An answer whose directions contain '=' gets 25 characters instead of 34; one without
            // directions counts as having none and keeps 34. The .menu suffix is tested first
            // below, so a key that has both .answer and .menu may run to 100.
            const int answerLimit = table->Find(key + ".directions").value_or("").contains('=') ? 25 : 34;
            const int limit = key.endsWith(".menu") ? 100 : key.contains(".answer") ? answerLimit : 270;
            EXPECT_LE(text.size(), limit) << path << ": " << text;
        }
    });
}

TEST_F(SampleContent, PortraitLayersLieOverEachOtherAndBackgroundsHaveNoHoles) {
    ForEachChapterAsset("/Characters/", [](const QString& path, const QByteArray& bytes) {
        EXPECT_TRUE(*MeasurePicture(bytes) == QSize(600, 720)) << path;
    });
    // What a drawing leaves uncovered comes out white.
    ForEachChapterAsset("/Locations/", [](const QString& path, const QByteArray& bytes) {
        // The copy has 90 x 160 = 14400 pixels, so the limit below lets through at most 9
        // near-white ones, about 0.06 percent. Lightness runs to 255, so only 253 to 255 count as
        // white.
        const QImage picture = DecodePicture(bytes)->scaled(90, 160);
        int white = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                white += picture.pixelColor(x, y).lightness() > 252;
        }
        EXPECT_LT(white, 10) << path;
    });
}

} // namespace
} // namespace fablewick::pack
