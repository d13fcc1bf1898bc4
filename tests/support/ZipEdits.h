#pragma once

#include <QByteArray>

namespace fablewick::ZipEdits {

// Edits of a ZIP file's bytes that no archiver would make, for packages that lie or have been damaged.

/// Flips one byte in the middle of each entry's data, and leaves every header as it was.
void FlipAByteInEachEntry(QByteArray& zip);
/// Makes the directory and the local headers claim that each entry inflates to that many bytes.
void ClaimSize(QByteArray& zip, quint32 size);

} // namespace fablewick::ZipEdits
