// Packages that lie about what they hold, or were damaged on the device.

#include "core/net/ServerManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "tests/support/ZipEdits.h"
#include "tests/support/journey/Journey.h"
#include "tools/Archive.h"

#include <QDir>

namespace fablewick {
namespace {

class DamagedPackage : public Journey {
protected:
    /// The previews are fetched side by side, so in no fixed order.
    QStringList Downloads() const {
        QStringList downloads = server.web.requests.filter("android/");
        downloads.sort();
        return downloads;
    }
    // Lists the folder afresh at each call, so a call after a launch sees the files that launch
    // left there.
    QFileInfoList CachedPackages() const {
        return QDir(TemporaryPath(dataFolder + "/packages")).entryInfoList(QDir::Files);
    }
};

TEST_F(DamagedPackage, OverItsLimitsIsRefusedBeforeItIsRead) {
    // Every entry is sound; there are only too many of them.
    server.web.Rewrite("verdane_1_preview", [this](const QByteArray& bytes) {
        // The archive starts from the real assets, so the count is all that can offend.
        const auto real = *Package::FromBytes(bytes);
        pack::Assets assets;
        for (const QString& path : real->AssetPaths())
            assets[path] = *real->Read(path);
        // The added paths differ by number, so none merge in the map. They fill the limit by
        // themselves and the real entries go over it: with 3 real ones the archive would hold
        // 4099.
        for (int i = 0; i < Package::MostEntries; ++i)
            assets[QString("Assets/Bundles/Verdane_1/Preview/More/%1.json").arg(i)] = "{}";
        const QString file = TemporaryPath("crowded");
        EXPECT_TRUE(pack::WriteArchive(file, assets));
        return *ReadFile(file);
    });
    PrepareReturningPlayer();
    // The second launch must refuse the package as well. The log is cleared after each round, so
    // the first round's line cannot stand in for the second's.
    for (int start = 0; start < 2; ++start) {
        Launch();
        EXPECT_THAT(Text("InformationWindow/Text"), HasText("damaged asset bundle"));
        EXPECT_TRUE(LogCapture::Contains("more than the 4096 allowed"));
        LogCapture::Clear();
    }
}

TEST_F(DamagedPackage, InTheCacheIsFoundThrownAwayAndFetchedAgain) {
    LaunchAsReturningPlayer();
    const QStringList downloads = Downloads();
    Quit();
    // An empty cache would let the loops over its files pass without checking one.
    ASSERT_FALSE(CachedPackages().isEmpty());
    for (const QFileInfo& file : CachedPackages()) {
        QByteArray bytes = *ReadFile(file.filePath());
        ZipEdits::FlipAByteInEachEntry(bytes);
        ASSERT_TRUE(WriteFile(file.filePath(), bytes));
    }

    // From here the requests are those of the second launch alone, so an equal list means that it
    // fetched just what the first one did.
    server.web.requests.clear();
    Launch();
    WaitForStartUp();
    EXPECT_TRUE(LogCapture::Contains("The cached package is thrown away and fetched again"));
    EXPECT_EQ(Downloads(), downloads);
    for (const auto& book : GC().ServerM->AvailableBooks) {
        EXPECT_TRUE(book->PreviewInfo.GetPreviewCover()) << book->UID;
        EXPECT_TRUE(book->PreviewInfo.GetDescriptions().Find("BookName")) << book->UID;
    }
    // The files on disk are verified too, since good previews in memory would not show that the
    // cache was mended.
    for (const QFileInfo& file : CachedPackages())
        EXPECT_TRUE((*Package::Open(file.filePath()))->Verify()) << file.fileName();
}

} // namespace
} // namespace fablewick
