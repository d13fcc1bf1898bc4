#pragma once

#include "platform/base/Result.h"

#include <QDate>
#include <QDir>

namespace fablewick::pack {

/// Turns the sources into content/ and shipped/ under the output folder (docs/packages.md). Faulty sources
/// change neither, and the error has a line for each fault. The catalogue's dates are counted from today.
Status Pack(const QDir& sources, const QDir& output, QDate today);

} // namespace fablewick::pack
