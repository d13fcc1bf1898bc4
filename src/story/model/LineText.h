#pragma once

#include "reader/model/EChEmotion.h"
#include "story/graph/AJObj.h"

namespace fablewick {

/// The emotion that an author marks by a line's colour.
EChEmotion EmotionOf(const AJColor& color);

/// Puts the hero's name in place of "%pname%", "pname" and "Pname".
QString WithPlayerName(QString text, const QString& name);

} // namespace fablewick
