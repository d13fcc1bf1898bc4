/*
 * Finds, opens and keeps track of content packages, and records in the saved book data which
 * versions were loaded. The public loads start routines that answer through callbacks, and each
 * package comes by way of Fetch, which tries the open packages, then the shipped files, then the
 * URL or its cache. A book's packages and its chapters are fetched one after another and handed
 * over as an ordered list, whose order the receiver relies on. Previews are fetched side by side,
 * and share a PreviewRead that puts them back in order.
 */
#include "story/packages/BundlesManager.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "platform/storage/Files.h"
#include "story/packages/PackageSources.h"
#include "story/packages/model/ChapterVersionRule.h"

namespace fablewick {

namespace {

constexpr float BinShare = 0.15f;
constexpr float OffersShare = 0.15f;

/// Passes a step's progress on as its band of the whole.
Callback<float> Band(const Callback<float>& progress, float from, float width) {
    // A band from 0.5 of width 0.25 turns a half-done step into 0.625. The cap is there because
    // summed float shares can end slightly above 1.
    return [=](float part) { Run(progress, std::min(from + width * part, 1.f)); };
}

QString NotInCatalogue(const QString& bookId) {
    return "The catalogue has no book " + bookId;
}

} // namespace

void BundlesManager::GetPackage(const QString& folderId, const QString& name,
                                Callback<std::shared_ptr<Package>> done, Callback<float> progress,
                                Callback<QString> error) {
    StartRoutine(LoadOne(folderId, name, std::move(done), std::move(progress), std::move(error)));
}

/// The previews are fetched and read through side by side, so that start-up waits for the slowest of them
/// rather than for all of them in turn. They are still given to their books in the list's order, and the
/// first that fails, in that order, ends the read.
struct BundlesManager::PreviewRead {
    BookList books;
    Callback<BookList> done;
    Callback<QString> error;
    // An empty slot is a fetch still under way; a filled one holds either a package or its error.
    std::vector<std::optional<Fetched>> packages;
    std::vector<RoutineHandle> fetches;
    // The next book to be given its preview; those before it have theirs.
    std::size_t attached = 0;
    // Set once done or error has been called, so that neither is called again.
    bool over = false;
};

void BundlesManager::LoadAllPreviewBundles(BookList books, Callback<BookList> done, Callback<QString> error) {
    const auto read = std::make_shared<PreviewRead>(std::move(books), std::move(done), std::move(error));
    // The slots must exist before the first fetch starts, as each fetch writes to its own by
    // index.
    read->packages.resize(read->books.size());
    // A book that fails at once leaves the later ones unfetched.
    for (std::size_t index = 0; index < read->books.size() && !read->over; ++index)
        read->fetches.push_back(StartRoutine(FetchPreview(read, index)));
    // Needed for an empty list, where no fetch would ever call it and done would not be reached.
    // Otherwise it finds nothing new to do.
    AttachPreviewsInOrder(*read);
}

void BundlesManager::LoadInitBundlesForBook(const QString& bookId, bool continueChapter,
                                            Callback<PackageList> done, Callback<float> progress,
                                            Callback<QString> error) {
    StartRoutine(LoadBook(bookId, continueChapter, std::move(done), std::move(progress), std::move(error)));
}

void BundlesManager::LoadChapterBundles(const QString& bookId, int chapterN, bool continueChapter,
                                        const AJGridAssetJSON& grid, Callback<PackageList> done,
                                        Callback<float> progress, Callback<QString> error) {
    StartRoutine(LoadChapters(bookId, chapterN, continueChapter, grid, std::move(done), std::move(progress),
                              std::move(error)));
}

void BundlesManager::ReleasePackage(const std::shared_ptr<Package>& package) {
    if (package)
        package->Unload();
    // Sweeps out each entry whose package is no longer loaded, not just the one given, so no
    // address is needed here.
    std::erase_if(PackageRefs, [](const auto& entry) { return !entry.second->IsLoaded(); });
}

Routine BundlesManager::Fetch(QString folderId, QString name, Callback<float> progress, Fetched& result) {
    QStringList segments = name.split(u'/');
    segments.prepend(folderId.toLower());
    // The name may hold slashes, so each part is checked by itself, before it becomes a path or an
    // address. Folder "Book" with the name "a/b" gives "book/a/b".
    if (!std::ranges::all_of(segments, IsOnePathSegment)) {
        result = Error{"A package of " + folderId + " has an unusable name"};
        co_return;
    }
    const QString relativeAddress = segments.join(u'/');
    if (const auto open = PackageRefs.find(relativeAddress);
        open != PackageRefs.end() && open->second->IsLoaded()) {
        result = open->second;
        co_return;
    }

    const bool shipped = PackageSources::IsFileExistInShippedFiles(relativeAddress);
    OwnDebug::Log(Format("{0} {1}", PackageSources::GetShippedFilesPath(relativeAddress), shipped));
    if (shipped)
        co_await PackageSources::LoadPackageFromShippedFiles(relativeAddress, result);
    // A shipped package that fails to open is not the end: it is fetched like one that was never
    // shipped, and the new result replaces the error.
    if (!shipped || !result) {
        const QString address = GC.ServerM->GetBundleRootUrl() + relativeAddress;
        OwnDebug::Log(address);
        co_await PackageSources::LoadPackageFromURLOrCache(GC.platform, address, progress, result);
    }
    Run(progress, 1.f);
    // Failures are not remembered, so a later request tries again.
    if (result)
        PackageRefs[relativeAddress] = *result;
}

Routine BundlesManager::LoadOne(QString folderId, QString name, Callback<std::shared_ptr<Package>> done,
                                Callback<float> progress, Callback<QString> error) {
    Fetched package = Error{};
    co_await Fetch(folderId, name, progress, package);
    package ? done(*package) : Run(error, package.Message());
}

Routine BundlesManager::FetchPreview(std::shared_ptr<PreviewRead> read, std::size_t index) {
    const auto& book = read->books[index];
    const QString name =
        GC.ServerM->GetRelevantBundleName(book->UID, BundleTypeE::Preview, -1, book->Versions.PreviewVersion);
    Fetched package = Error{};
    co_await Fetch(book->UID, name, nullptr, package);
    // Stored before the call below, which looks at this slot to see how far it can go.
    read->packages[index] = std::move(package);
    AttachPreviewsInOrder(*read);
}

void BundlesManager::AttachPreviewsInOrder(PreviewRead& read) {
    // Stops at the first empty slot. If the second book's package arrives before the first's,
    // nothing is attached yet; when the first arrives, that call attaches both.
    for (; !read.over && read.attached < read.books.size() && read.packages[read.attached]; ++read.attached) {
        const Fetched& package = *read.packages[read.attached];
        if (!package) {
            read.over = true;
            for (RoutineHandle& fetch : read.fetches)
                fetch.Stop();
            return Run(read.error, package.Message());
        }
        const auto& book = read.books[read.attached];
        book->PreviewInfo.Attach(*package);
        book->PreviewInfo.GetPreviewCover();
    }
    if (!read.over && read.attached == read.books.size()) {
        // Set before done is called, so the closing call in LoadAllPreviewBundles does not report
        // a second time.
        read.over = true;
        read.done(read.books);
    }
}

Routine BundlesManager::LoadBook(QString bookId, bool continueChapter, Callback<PackageList> done,
                                 Callback<float> progress, Callback<QString> error) {
    const auto info = GC.ServerM->getBookInfoByID(bookId);
    if (!info)
        co_return Run(error, NotInCatalogue(bookId));
    const auto saved = GC.DataC->GetBookData(bookId);
    // A reader who continues a chapter stays with the bin version on record. A tester, a fresh
    // start or a first download takes the catalogue's.
    const bool keepsItsBin = continueChapter && !GC.BuildForTesters() && saved->isBookWasDownloaded();
    const bool hasOffers = !info->Versions.OffersVersion.isEmpty();

    struct Step {
        BundleTypeE kind;
        QString version;
        float share;
    };
    std::vector<Step> steps;
    // The order is a contract with BundlesController::ReadBook, which picks the packages by place.
    // The shares add up to 1: 0.7, 0.15 and 0.15 with offers, 0.85 and 0.15 without.
    steps.push_back({BundleTypeE::BaseResources, info->Versions.BaseResourcesVersion,
                     1 - BinShare - (hasOffers ? OffersShare : 0)});
    steps.push_back(
        {BundleTypeE::Bin, keepsItsBin ? saved->BinVersion : info->Versions.BinVersion, BinShare});
    if (hasOffers)
        steps.push_back({BundleTypeE::Offers, info->Versions.OffersVersion, OffersShare});

    PackageList packages;
    float reached = 0;
    for (const Step& step : steps) {
        const QString name = GC.ServerM->GetRelevantBundleName(bookId, step.kind, -1, step.version);
        Fetched package = Error{};
        co_await Fetch(bookId, name, Band(progress, reached, step.share), package);
        if (!package)
            co_return Run(error, package.Message());
        packages.push_back(*package);
        reached += step.share;
        // The version is recorded only after its package has opened, so a failed download leaves
        // the saved one as it was.
        if (step.kind == BundleTypeE::Bin) {
            // Asked for anew: a cloud copy may have replaced the record meanwhile.
            const auto current = GC.DataC->GetBookData(bookId);
            current->isBookWasDownloaded() ? current->UpdateBinVersion(step.version)
                                           : current->InitFirstDownload(step.version);
            GC.DataC->SetBookData(bookId, current);
        }
    }
    done(packages);
}

// Loads chapters 1 to chapterN, not the last alone, because the receiver finds a chapter's package
// by its place in the list. The grid is a copy, as the caller's may change while this waits.
Routine BundlesManager::LoadChapters(QString bookId, int chapterN, bool continueChapter, AJGridAssetJSON grid,
                                     Callback<PackageList> done, Callback<float> progress,
                                     Callback<QString> error) {
    const auto info = GC.ServerM->getBookInfoByID(bookId);
    if (!info)
        co_return Run(error, NotInCatalogue(bookId));
    const ChapterVersionRule rule{.openedChapterN = chapterN,
                                  .continueChapter = continueChapter,
                                  .tester = GC.BuildForTesters(),
                                  .catalogueVersion = info->Versions.BinVersion,
                                  .grid = std::move(grid)};

    PackageList packages;
    // The max avoids a division by zero. With 4 chapters each has 0.25, and the third runs from
    // 0.5 to 0.75.
    const float share = 1.f / float(std::max(chapterN, 1));
    for (int k = 1; k <= chapterN; ++k) {
        const auto choice = rule.Choose(*GC.DataC->GetBookData(bookId), k);
        const QString name =
            GC.ServerM->GetRelevantBundleName(bookId, BundleTypeE::Chapter, k, choice.version);
        Fetched package = Error{};
        co_await Fetch(bookId, name, Band(progress, float(k - 1) * share, share), package);
        if (!package)
            co_return Run(error, package.Message());
        packages.push_back(*package);
        // Fetch reports nothing for a package that is already open, so the end of the step is
        // reported here.
        Run(progress, float(k) / float(chapterN));
        // Read again after the wait, not kept from before it, since the record may have been
        // replaced in between.
        const auto saved = GC.DataC->GetBookData(bookId);
        rule.Record(*saved, k, choice);
        if (choice.update || k == chapterN)
            GC.DataC->SetBookData(bookId, saved);
    }
    done(packages);
}

} // namespace fablewick
