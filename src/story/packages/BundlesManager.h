#pragma once

#include "platform/loop/Component.h"
#include "platform/storage/Package.h"
#include "story/catalogue/AvailableBookInfo.h"
#include "story/packages/BundleTypeE.h"

namespace fablewick {

class GameController;
struct AJGridAssetJSON;

using PackageList = std::vector<std::shared_ptr<Package>>;

/// Gets content packages onto the device and keeps the register of those that are open.
/// Each load ends in exactly one call of `done` or `error`; `progress` runs from 0 to 1 and may be empty.
class BundlesManager : public Component {
public:
    explicit BundlesManager(GameController& gc) : GC(gc) {}

    /// From the register (at once), else a shipped copy, else the cache, else the content server.
    void GetPackage(const QString& folderId, const QString& name, Callback<std::shared_ptr<Package>> done,
                    Callback<float> progress, Callback<QString> error);
    /// Gives each book its preview package.
    void LoadAllPreviewBundles(BookList books, Callback<BookList> done, Callback<QString> error);
    /// The base resources, the bin and, when the book has any, its offers: in that order.
    void LoadInitBundlesForBook(const QString& bookId, bool continueChapter, Callback<PackageList> done,
                                Callback<float> progress, Callback<QString> error);
    /// Chapters 1 to `chapterN`. The grid is that of the bin just loaded.
    void LoadChapterBundles(const QString& bookId, int chapterN, bool continueChapter,
                            const AJGridAssetJSON& grid, Callback<PackageList> done, Callback<float> progress,
                            Callback<QString> error);
    /// Unloads it, for whoever still holds it too.
    void ReleasePackage(const std::shared_ptr<Package>& package);

private:
    using Fetched = Result<std::shared_ptr<Package>>;

    Routine Fetch(QString folderId, QString name, Callback<float> progress, Fetched& result);
    Routine LoadOne(QString folderId, QString name, Callback<std::shared_ptr<Package>> done,
                    Callback<float> progress, Callback<QString> error);
    struct PreviewRead;
    Routine FetchPreview(std::shared_ptr<PreviewRead> read, std::size_t index);
    static void AttachPreviewsInOrder(PreviewRead& read);
    Routine LoadBook(QString bookId, bool continueChapter, Callback<PackageList> done,
                     Callback<float> progress, Callback<QString> error);
    Routine LoadChapters(QString bookId, int chapterN, bool continueChapter, AJGridAssetJSON grid,
                         Callback<PackageList> done, Callback<float> progress, Callback<QString> error);

    GameController& GC;
    /// By relative address.
    std::map<QString, std::shared_ptr<Package>> PackageRefs;
};

} // namespace fablewick
