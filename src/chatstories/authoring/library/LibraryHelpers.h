#pragma once

#include "platform/base/Callback.h"
#include "platform/loop/Routine.h"

namespace fablewick {
class Picture;
}

namespace fablewick::chat {

class ModuleC;

/// Loads a story behind the overlay and opens its page, unless the owner is gone by then.
void LoadAndOpenStory(ModuleC& module, const QObject* owner, int storyId);

/// Takes a picture from transparent to opaque.
Routine FadeIn(Picture& picture, float seconds);

} // namespace fablewick::chat
