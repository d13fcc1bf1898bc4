/*
 * Moves JSON text between files or preferences and the templates in the header, logging the path
 * or key on the way. Nothing here looks inside the text, so whether it parses is settled by the
 * caller.
 */
#include "core/util/JsonHelper.h"

#include "core/log/OwnDebug.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"

namespace fablewick {

std::optional<QByteArray> JsonHelper::ReadText(const QString& path) {
    OwnDebug::Log("LoadData filePath: " + path);
    if (auto text = ReadFile(path))
        return *text;
    Log::Error("Cannot load game data!");
    return std::nullopt;
}

// The text is handed to the log before the write, so a failed write shows only in the returned
// status.
Status JsonHelper::WriteText(const QByteArray& text, const QString& path) {
    OwnDebug::Log("SaveData filePath: " + path);
    OwnDebug::Log("SaveData data: " + text);
    return WriteFile(path, text);
}

QByteArray JsonHelper::ReadPreference(const Preferences& preferences, const QString& key) {
    Log::Info("LoadFromPreferences " + key);
    QByteArray text = preferences.GetString(key);
    Log::Info(text);
    return text;
}

void JsonHelper::WritePreference(Preferences& preferences, const QByteArray& text, const QString& key) {
    Log::Info("SaveToPreferences " + key);
    preferences.SetString(key, text);
}

void JsonHelper::ReportUnreadable(const Error& error) {
    Log::Error(error.message);
}

} // namespace fablewick
