#pragma once

#include "localserver/chat/ChatStore.h"

namespace fablewick::server {

inline constexpr auto ModerationUsage = "moderate\n"
                                        "moderate release STORY CHAPTER\n"
                                        "moderate return STORY CHAPTER MESSAGE:REMARK...\n"
                                        "moderate reports\n"
                                        "moderate close REPORT\n"
                                        "moderate screenshot REPORT FILE.jpg|FILE.png";

/// The moderator's command: lists the waiting chapters with who wrote them and who speaks in them, releases
/// one, or returns it with remarks on some of its messages; lists the players' reports and closes them.
/// Takes the words after "moderate" and gives what to print. Every listing and refusal names dataFolder,
/// where the store is kept.
Result<QString> Moderate(ChatStore& store, const QString& dataFolder, const QStringList& arguments);

} // namespace fablewick::server
