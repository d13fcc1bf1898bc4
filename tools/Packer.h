#pragma once

#include "platform/base/Result.h"

#include <QDate>
#include <QDir>
#include <QStringList>

namespace fablewick::pack {

struct PackReport {
    /// A line for each fault. Faulty sources change neither content/ nor shipped/.
    Status status;
    /// What packed, but would surprise the author: a line for each.
    QStringList warnings;
};

/// Turns the sources into content/ and shipped/ under the output folder (docs/packages.md). The catalogue's
/// dates are counted from today.
PackReport Pack(const QDir& sources, const QDir& output, QDate today);

} // namespace fablewick::pack
