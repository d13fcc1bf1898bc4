#pragma once

#include "platform/base/Result.h"

#include <QByteArray>

#include <limits>

namespace fablewick {

// Below a private folder that is held, each of these opens its path from that folder down and never
// through a link (see PrivateFolder).

/// A regular file, whole. A device, a pipe or a folder is refused without waiting for it, since reading one
/// may never end, and so is a file of more than largestBytes.
Result<QByteArray> ReadFile(const QString& path, qint64 largestBytes = std::numeric_limits<qint64>::max());

/// Replaces the file whole or not at all, creating its folder when needed. The new file keeps the old
/// one's mode; a link in its place is replaced, never written through.
Status WriteFile(const QString& path, const QByteArray& bytes);

/// The same for what only its owner may read: the file is made 0600, and the folders made for it 0700.
Status WritePrivateFile(const QString& path, const QByteArray& bytes);

/// Creates the folder and those above it that are missing, each 0700.
bool MakePrivateFolder(const QString& path);

/// Adds to the end of the file, creating it and its folder when needed; anything but a regular file is
/// refused without waiting for it.
Status AppendToFile(const QString& path, const QByteArray& bytes);

/// The path of a file that is shipped with the application, beside its program.
QString ShippedFile(const QString& name);

/// Whether a name from outside can stand in a path or an address without leading elsewhere.
bool IsOnePathSegment(const QString& name);

} // namespace fablewick
