#pragma once

#include "platform/loop/Component.h"
#include "platform/storage/Package.h"

namespace fablewick {

class DataFolder;
struct Platform;

using PackageResult = Result<std::shared_ptr<Package>>;

/// Where a package that is not open yet can come from. Each is read through on a worker thread before it
/// is handed on, while frames go on, so a damaged or oversized one never is.
namespace PackageSources {

QString GetShippedFilesPath(const QString& relativeAddress);
/// Later chapters do not ship with a delivered build, and are not looked for there.
bool IsFileExistInShippedFiles(const QString& relativeAddress);
Routine LoadPackageFromShippedFiles(QString relativeAddress, PackageResult& result);

/// An address never changes its contents, so the cache keeps what it once got for good, unless it is found
/// damaged: then it is fetched again.
Routine LoadPackageFromURLOrCache(Platform& platform, QString address, Callback<float> progress,
                                  PackageResult& result);

/// False when some of it could not be removed.
bool ClearCache(const DataFolder& folder);

} // namespace PackageSources

} // namespace fablewick
