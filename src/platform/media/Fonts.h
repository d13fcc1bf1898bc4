#pragma once

#include "platform/base/Result.h"

#include <QByteArray>
#include <QFont>

namespace fablewick::Fonts {

inline constexpr auto Serif = "Noto Serif";
inline constexpr auto Sans = "Noto Sans";

/// Makes a TTF file usable and gives its family name, which is what a label's font is set to.
Result<QString> Load(const QByteArray& bytes);

/// The font as a label draws it, at a size in pixels, so that a text measures the same wherever it is
/// measured.
QFont Drawn(QFont font, int pixelSize, bool bold = false, bool italic = false);

} // namespace fablewick::Fonts
