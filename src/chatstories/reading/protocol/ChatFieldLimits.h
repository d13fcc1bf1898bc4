#pragma once

#include "platform/json/FieldLimits.h"

namespace fablewick::chat {

/// For each text from the chat server or its content host, which are all written by players: above the
/// longest that the server keeps, a description of 2,000 characters, which is up to 6,000 bytes of UTF-8.
inline constexpr Json::FieldLimits ChatFieldLimits{{}, 8192};

} // namespace fablewick::chat
