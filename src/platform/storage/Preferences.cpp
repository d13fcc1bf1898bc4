#include "platform/storage/Preferences.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

#include <QStringList>

namespace fablewick {

Result<std::unique_ptr<Preferences>> Preferences::Open(const QString& path) {
    // Each page costs two writes to the log, and a long reader's saved state is a megabyte: the largest
    // pages write it with the fewest calls.
    auto database =
        Database::Open(path, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)",
                       Database::LargestPageSize);
    if (!database)
        return database.Failure();
    const auto rows = database->Query("SELECT key, value FROM preferences");
    if (!rows)
        return Error{"cannot read " + path + ": " + rows.Message()};

    std::unique_ptr<Preferences> preferences(new Preferences(std::move(*database)));
    for (const SqlRow& row : *rows)
        preferences->values_[row[0].Text()] = row[1];
    return preferences;
}

Preferences::~Preferences() {
    if (const Status status = Save(); !status)
        Log::Error("The preferences were not saved: " + status.Message());
}

QStringList Preferences::Keys() const {
    QStringList keys;
    for (const auto& [key, value] : values_)
        keys += key;
    return keys;
}

int Preferences::GetInt(const QString& key, int fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second.IsInteger() ? Saturate<int>(found->second.Integer())
                                                               : fallback;
}

QByteArray Preferences::GetString(const QString& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second.Bytes() : QByteArray();
}

void Preferences::Set(const QString& key, SqlValue value) {
    if (SqlValue& stored = values_[key]; stored != value) {
        stored = std::move(value);
        changed_.insert(key);
    }
}

void Preferences::DeleteKey(const QString& key) {
    if (values_.erase(key) > 0)
        changed_.insert(key);
}

void Preferences::DeleteAll() {
    for (const QString& key : Keys())
        DeleteKey(key);
}

Status Preferences::Save() {
    if (changed_.empty())
        return {};
    Status status = database_.Transaction([this] { return WriteChanges(); });
    if (status)
        changed_.clear();
    return status;
}

Status Preferences::WriteChanges() {
    for (const QString& key : changed_) {
        const auto value = values_.find(key);
        Status status = value == values_.end()
                            ? database_.Execute("DELETE FROM preferences WHERE key = ?", {key})
                            : database_.Execute("INSERT INTO preferences VALUES (?, ?) "
                                                "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                                {key, value->second});
        if (!status)
            return status;
    }
    return {};
}

} // namespace fablewick
