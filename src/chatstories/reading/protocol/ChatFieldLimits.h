#pragma once

#include "platform/json/FieldLimits.h"

namespace fablewick::chat {

/// For each text from the chat server or its content host: far above what a player may write (a
/// message, a name, a description), which is all that those texts are.
inline constexpr Json::FieldLimits ChatFieldLimits{{}, 4096};

} // namespace fablewick::chat
