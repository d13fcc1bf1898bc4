#pragma once

#include "platform/base/Result.h"

#include <QByteArray>

namespace fablewick {

Result<QByteArray> ReadFile(const QString& path);

/// Replaces the file whole or not at all, creating its folder when needed.
Status WriteFile(const QString& path, const QByteArray& bytes);

/// Adds to the end of the file, creating it and its folder when needed.
Status AppendToFile(const QString& path, const QByteArray& bytes);

/// The path of a file that is shipped with the application, beside its program.
QString ShippedFile(const QString& name);

/// Whether a name from outside can stand in a path or an address without leading elsewhere.
bool IsOnePathSegment(const QString& name);

} // namespace fablewick
