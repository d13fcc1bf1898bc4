#pragma once

#include "platform/base/Result.h"

#include <QByteArray>

#include <map>

namespace fablewick::pack {

/// The contents of a package, by asset path.
using Assets = std::map<QString, QByteArray>;

/// A short text that changes whenever a path or a byte does.
QString VersionOf(const Assets& assets);

/// Writes a ZIP file, whole or not at all, creating its folder when needed.
Status WriteArchive(const QString& path, const Assets& assets);

} // namespace fablewick::pack
