#pragma once

#include "localserver/chat/ChatStore.h"

namespace fablewick::server {

inline constexpr auto ModerationUsage = "moderate\n"
                                        "moderate release STORY CHAPTER\n"
                                        "moderate return STORY CHAPTER MESSAGE:REMARK...";

/// The moderator's command: lists the waiting chapters with their messages, releases one, or returns it
/// with remarks on some of its messages. Takes the words after "moderate" and gives what to print.
Result<QString> Moderate(ChatStore& store, const QStringList& arguments);

} // namespace fablewick::server
