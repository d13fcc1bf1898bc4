#pragma once

#include "platform/storage/Database.h"

#include <map>
#include <set>

namespace fablewick {

/// The key-value store of integers and texts. Changes are seen at once and reach the disk together,
/// at the next Save.
class Preferences {
public:
    static Result<std::unique_ptr<Preferences>> Open(const QString& path);
    /// Saves what is still unsaved.
    ~Preferences();

    bool HasKey(const QString& key) const { return values_.contains(key); }
    QStringList Keys() const;
    int GetInt(const QString& key, int fallback = 0) const;
    /// The text as UTF-8; empty when there is none.
    QByteArray GetString(const QString& key) const;

    void SetInt(const QString& key, int value) { Set(key, value); }
    void SetString(const QString& key, const QByteArray& utf8) { Set(key, utf8); }
    void DeleteKey(const QString& key);
    void DeleteAll();

    /// Writes every change durably, or none. After a failure the changes wait for the next Save.
    Status Save();

private:
    explicit Preferences(Database database) : database_(std::move(database)) {}

    void Set(const QString& key, SqlValue value);
    Status WriteChanges();

    Database database_;
    std::map<QString, SqlValue> values_;
    std::set<QString> changed_;
};

} // namespace fablewick
