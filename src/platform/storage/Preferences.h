#pragma once

#include "platform/storage/Database.h"

#include <map>
#include <optional>
#include <set>

namespace fablewick {

/// The key-value store of integers and texts. Changes are seen at once and reach the disk together,
/// at the next Save.
///
/// A damaged file, found at the opening or by a save, is put aside under a name of its own, with its log,
/// and a new one takes its place: at the opening with what can still be read of the old one, key by key,
/// and at a save with every value held in memory.
class Preferences {
public:
    /// What became of a damaged file.
    struct Recovery {
        /// Where the damaged file now is. Its log and index, if it had them, lie beside it under that name
        /// with "-wal" and "-shm".
        QString keptAs;
        /// How many keys the new file holds.
        int keys = 0;
    };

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

    /// The last recovery from a damaged file that nobody has taken yet.
    std::optional<Recovery> TakeRecovery() { return std::exchange(recovery_, std::nullopt); }

private:
    Preferences(QString path, Database database) : path_(std::move(path)), database_(std::move(database)) {}

    static Result<std::unique_ptr<Preferences>> OpenAndRead(const QString& path);
    static Result<std::unique_ptr<Preferences>> StartAfresh(const QString& path, const Error& damage);
    /// Puts the file and its log aside, and gives their new name.
    static Result<QString> PutAside(const QString& path);
    Status SaveAfresh(const Error& damage);
    void Set(const QString& key, SqlValue value);
    Status WriteChanges();

    QString path_;
    Database database_;
    std::optional<Recovery> recovery_;
    std::map<QString, SqlValue> values_;
    std::set<QString> changed_;
};

} // namespace fablewick
