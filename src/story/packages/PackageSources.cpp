#include "story/packages/PackageSources.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace fablewick::PackageSources {

namespace {

constexpr const char* ShippedKinds[] = {"baseresources_", "preview_",  "bin_",
                                        "chapter1_",      "chapter2_", "offers_"};

PackageResult Verified(PackageResult package) {
    const Status sound = package ? (*package)->Verify() : Status();
    return sound ? std::move(package) : sound.Failure();
}

/// Every book's preview opens at every start: reading them all through would make that slow.
PackageResult OpenStored(const QString& path, const QString& address) {
    return address.contains("_preview_v") ? Package::Open(path) : Verified(Package::Open(path));
}

constexpr auto CacheFolder = "packages/";

QString CachePath(const DataFolder& folder, const QString& address) {
    return folder.PathOf(CacheFolder +
                         QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex());
}

PackageResult Keep(const QByteArray& bytes, const QString& cachePath, const QString& address) {
    PackageResult inMemory = Verified(Package::FromBytes(bytes));
    if (!inMemory)
        return Error{"damaged asset bundle\n" + address};
    // With a full disk the book can still be read in this run.
    if (const Status written = WriteFile(cachePath, bytes); !written) {
        OwnDebug::LogWarning("The package was not cached: " + written.Message());
        return inMemory;
    }
    return Package::Open(cachePath).ValueOr(*inMemory);
}

} // namespace

QString GetShippedFilesPath(const QString& relativeAddress) {
    return ShippedFile(relativeAddress);
}

bool IsFileExistInShippedFiles(const QString& relativeAddress) {
    const bool mayShip =
        GameController::BuildForTesters() || GameController::LoadLocalStoriesJSON() ||
        std::ranges::any_of(ShippedKinds, [&](const char* kind) { return relativeAddress.contains(kind); });
    return mayShip && QFile::exists(GetShippedFilesPath(relativeAddress));
}

PackageResult LoadPackageFromShippedFiles(const QString& relativeAddress) {
    return OpenStored(GetShippedFilesPath(relativeAddress), relativeAddress);
}

bool ClearCache(const DataFolder& folder) {
    return QDir(folder.PathOf(CacheFolder)).removeRecursively();
}

Routine LoadPackageFromURLOrCache(Platform& platform, QString address, Callback<float> progress,
                                  PackageResult& result) {
    const QString cachePath = CachePath(*platform.dataFolder, address);
    result = OpenStored(cachePath, address);
    if (result)
        co_return;

    const QObject request;
    float arrived = 0;
    std::optional<Result<QByteArray>> reply;
    platform.http.Get(&request,
                      {.address = address, .onProgress = [&arrived](float part) { arrived = part; }},
                      [&reply](Result<QByteArray> bytes) { reply = std::move(bytes); });
    while (!reply) {
        Run(progress, arrived);
        co_await NextFrame();
    }
    result = *reply ? Keep(**reply, cachePath, address) : Error{reply->Message() + u'\n' + address};
}

} // namespace fablewick::PackageSources
