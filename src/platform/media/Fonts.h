#pragma once

#include "platform/base/Result.h"

#include <QByteArray>

namespace fablewick::Fonts {

inline constexpr auto Serif = "Noto Serif";
inline constexpr auto Sans = "Noto Sans";

/// Makes a TTF file usable and gives its family name, which is what a label's font is set to.
Result<QString> Load(const QByteArray& bytes);

} // namespace fablewick::Fonts
