#pragma once

#include "platform/base/Result.h"

#include <QByteArray>

namespace fablewick::pack {

/// Plays a score (docs/writing.md) into a mono 16-bit WAV file. The same score gives the same bytes.
Result<QByteArray> Synthesise(const QString& score);

} // namespace fablewick::pack
