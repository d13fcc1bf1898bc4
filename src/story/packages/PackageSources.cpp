/*
 * Gets one package from a copy shipped with the build, or from the cache and, failing that, the
 * content server. Each routine opens a package, lets `Checked` read it through on a worker thread,
 * and leaves the package or a failure in the caller's `result`. A download is checked before
 * `Keep` writes it, so refused bytes do not enter the cache. Cache files are named by `CachePath`
 * from the address alone, and `ClearCache` removes their whole folder.
 */
#include "story/packages/PackageSources.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "platform/Platform.h"
#include "platform/loop/Job.h"
#include "platform/storage/Files.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace fablewick::PackageSources {

namespace {

constexpr const char* ShippedKinds[] = {"baseresources_", "preview_",  "bin_",
                                        "chapter1_",      "chapter2_", "offers_"};

/// Reads the package through on a worker thread. A damaged one gives way to its failure.
Routine Checked(PackageResult& package) {
    // A package that did not open keeps its own failure; there is nothing to read.
    if (!package)
        co_return;
    // The stop request is looked at between steps, so a check that nobody awaits any more ends
    // early instead of reading to the end.
    Job<Status> reading([check = std::make_shared<Package::Check>(**package)](const std::stop_token& stop) {
        while (!check->Step(std::chrono::nanoseconds(0))) {
            if (stop.stop_requested())
                return Status(Error{"Nobody waits for the check any more"});
        }
        return check->Found();
    });
    co_await reading.Over();
    if (const Status found = reading.Take(); !found)
        package = found.Failure();
}

constexpr auto CacheFolder = "packages/";

// Hashing turns an address with slashes into one flat name of 64 hex digits. The same address
// leads to the same file in each run, and a change in the address means another file.
QString CachePath(const DataFolder& folder, const QString& address) {
    return folder.PathOf(CacheFolder +
                         QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex());
}

PackageResult Keep(const QByteArray& bytes, const QString& cachePath,
                   const std::shared_ptr<Package>& inMemory) {
    // With a full disk the book can still be read in this run.
    if (const Status written = WriteFile(cachePath, bytes); !written) {
        OwnDebug::LogWarning("The package was not cached: " + written.Message());
        return inMemory;
    }
    // The copy on disk is preferred. If it does not open, the checked one in memory is handed on,
    // so a cache problem does not fail the load.
    return Package::Open(cachePath).ValueOr(inMemory);
}

} // namespace

QString GetShippedFilesPath(const QString& relativeAddress) {
    return ShippedFile(relativeAddress);
}

bool IsFileExistInShippedFiles(const QString& relativeAddress) {
    // The kind is looked for anywhere in the address, since a folder may precede it. The
    // underscore ends the number: `chapter12_` does not match `chapter1_`, so chapter 12 is not
    // taken for a shipped one.
    const bool mayShip =
        GameController::BuildForTesters() || GameController::LoadLocalStoriesJSON() ||
        std::ranges::any_of(ShippedKinds, [&](const char* kind) { return relativeAddress.contains(kind); });
    return mayShip && QFile::exists(GetShippedFilesPath(relativeAddress));
}

Routine LoadPackageFromShippedFiles(QString relativeAddress, PackageResult& result) {
    result = Package::Open(GetShippedFilesPath(relativeAddress));
    co_await Checked(result);
    if (!result)
        OwnDebug::LogError("The shipped copy cannot be used: " + relativeAddress + u'\n' + result.Message());
}

bool ClearCache(const DataFolder& folder) {
    // A folder that does not exist counts as removed, so clearing twice still gives true.
    return QDir(folder.PathOf(CacheFolder)).removeRecursively();
}

Routine LoadPackageFromURLOrCache(Platform& platform, QString address, Callback<float> progress,
                                  PackageResult& result) {
    const QString cachePath = CachePath(*platform.dataFolder, address);
    if (QFile::exists(cachePath)) {
        result = Package::Open(cachePath);
        co_await Checked(result);
        if (result)
            co_return;
        // What an address holds never changes, so the copy was damaged here.
        OwnDebug::LogError("The cached package is thrown away and fetched again: " + address + u'\n' +
                           result.Message());
        // The damaged file goes before the download starts, so a failed download does not leave it
        // behind for the next run.
        QFile::remove(cachePath);
    }

    const QObject request;
    float arrived = 0;
    std::optional<Result<QByteArray>> reply;
    // Both callbacks write into locals of this routine. The loop below holds the routine here
    // until the reply is in, so those locals outlive the request.
    platform.http.Get(&request,
                      {.address = address, .onProgress = [&arrived](float part) { arrived = part; }},
                      [&reply](Result<QByteArray> bytes) { reply = std::move(bytes); });
    while (!reply) {
        // Progress is passed on once a frame, however often the network reports it.
        Run(progress, arrived);
        co_await NextFrame();
    }
    if (!*reply) {
        result = Error{reply->Message() + u'\n' + address};
        co_return;
    }
    result = Package::FromBytes(**reply);
    co_await Checked(result);
    if (!result) {
        OwnDebug::LogError("The package is refused: " + address + u'\n' + result.Message());
        // The exact reason goes to the log; the caller gets this fixed text with the address.
        result = Error{"damaged asset bundle\n" + address};
        co_return;
    }
    result = Keep(**reply, cachePath, *result);
}

} // namespace fablewick::PackageSources
