#pragma once

#include <QByteArray>
#include <QString>

namespace fablewick::pack {

/// Decodes a WAV or Ogg sound through, with the media library through which the reader plays it: empty
/// when it reads to its end, or else what the library says of it.
QString SoundFault(const QByteArray& bytes);

} // namespace fablewick::pack
