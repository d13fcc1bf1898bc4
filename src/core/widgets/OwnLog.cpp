/*
 * Sends each message to the log under its mark and to the label under a short prefix, adding to
 * the text already there.
 */
#include "core/widgets/OwnLog.h"

#include "core/log/OwnDebug.h"
#include "platform/base/Log.h"

namespace fablewick {

OwnLog::OwnLog(Label& label) : log(label) {
    log.SetRich(true);
    if (!Instance)
        Instance = this;
}

void OwnLog::Log(const QString& message) {
    Log::Info(OwnDebug::InfoMark + message);
    Append("M: ", message);
}

void OwnLog::LogWarning(const QString& message) {
    Log::Warning(OwnDebug::WarningMark + message);
    Append("<color=\"yellow\">W</color>: ", message);
}

void OwnLog::LogError(const QString& message) {
    Log::Error(OwnDebug::ErrorMark + message);
    Append("<color=\"red\">E</color>: ", message);
}

void OwnLog::Append(const QString& prefix, const QString& message) {
    // Only the message is escaped: the label reads rich text, so the prefix's colour tags must
    // work while markup inside a message must show as text.
    log.SetText(log.Text() + "\n\n" + prefix + RichText::Escape(message));
}

} // namespace fablewick
