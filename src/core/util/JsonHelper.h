/*
 * Converts records to JSON text and back in templates, and hands the text to plain functions that
 * need no record type, which keeps the logging out of the header. Loading goes through Parse
 * whether the text came from a file or a preference, and a failure to read or to parse ends as
 * nullopt. JsonData wraps the file half for one record: path() picks the name, and data holds the
 * latest result.
 */
#pragma once

#include "platform/json/Json.h"
#include "platform/storage/Files.h"

namespace fablewick {

class Preferences;

/// Keeps a record as a JSON file shipped with the application, or as a preference.
/// It logs what it reads and writes, so it is not for anything secret.
class JsonHelper {
public:
    static QString getPath(const QString& fileName) { return ShippedFile(fileName); }

    template <class T>
    static std::optional<T> LoadData(const QString& fileName) {
        return LoadDataFromPath<T>(getPath(fileName));
    }
    template <class T>
    static std::optional<T> LoadDataFromPath(const QString& path) {
        const auto text = ReadText(path);
        // Parse runs only on text that was read, so an unreadable file is not also reported as bad
        // JSON.
        return text ? Parse<T>(*text) : std::nullopt;
    }
    template <class T>
    static Status SaveData(const T& record, const QString& fileName) {
        return SaveDataToPath(record, getPath(fileName));
    }
    template <class T>
    static Status SaveDataToPath(const T& record, const QString& path) {
        return WriteText(Json::Write(record, {.indented = true}), path);
    }

    template <class T>
    static void SaveToPreferences(Preferences& preferences, const T& record, const QString& key) {
        WritePreference(preferences, Json::Write(record), key);
    }
    template <class T>
    static std::optional<T> LoadFromPreferences(const Preferences& preferences, const QString& key) {
        return Parse<T>(ReadPreference(preferences, key));
    }

private:
    template <class T>
    static std::optional<T> Parse(const QByteArray& text) {
        // The reason for a failure is logged here and goes no further: callers get nullopt for a
        // malformed record just as for an unreadable file.
        auto record = Json::Read<T>(text);
        if (record)
            return std::move(*record);
        ReportUnreadable(record.Failure());
        return std::nullopt;
    }

    static std::optional<QByteArray> ReadText(const QString& path);
    static Status WriteText(const QByteArray& text, const QString& path);
    static QByteArray ReadPreference(const Preferences& preferences, const QString& key);
    static void WritePreference(Preferences& preferences, const QByteArray& text, const QString& key);
    static void ReportUnreadable(const Error& error);
};

/// One record that knows its own file.
template <class T>
class JsonData {
public:
    virtual ~JsonData() = default;
    virtual QString path() const = 0;

    void Load() { Load(path()); }
    // A failed load empties data, even if it held a record before.
    void Load(const QString& fileName) { data = JsonHelper::LoadData<T>(fileName); }
    Status Save() const { return Save(path()); }
    Status Save(const QString& fileName) const { return JsonHelper::SaveData(data, fileName); }

    std::optional<T> data;
};

} // namespace fablewick
