#include "core/log/OwnDebug.h"

#include "platform/base/Log.h"

namespace fablewick {

bool OwnDebug::isEditor() {
    return logAll || runtimePlatforms.contains(RuntimePlatform::Player);
}

void OwnDebug::LogInfo(const QString& message) {
    if (isEditor())
        Log::Info(InfoMark + message);
}

void OwnDebug::Log(const QString& message, int id) {
    if (ids.contains(id))
        LogInfo(message);
}

void OwnDebug::LogWarning(const QString& message) {
    if (isEditor())
        Log::Warning(WarningMark + message);
}

void OwnDebug::LogError(const QString& message) {
    if (isEditor())
        Log::Error(ErrorMark + message);
}

void OwnDebug::LogColor(const QString& message, const Color& color) {
    if (isEditor())
        Log::Info(Format("<color=" + color.value + ">{0}</color>", InfoMark + message));
}

} // namespace fablewick
