#include "platform/storage/Preferences.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

namespace fablewick {
namespace {

constexpr auto Schema = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";
/// What follows the file's name in its own, and in those of the log and the index that SQLite keeps beside
/// it.
constexpr const char* Suffixes[] = {"", "-wal", "-shm"};
/// How long a save waits for a lock that another program holds on the file.
constexpr int LockWaitMs = 50;
/// Rows that do not read are stepped over, each step twice as long as the one before until a row reads; the
/// search gives up after as many steps in all.
constexpr int MostSkips = 40;

/// Every row that still reads: the table's rows one by one, stepping over those that do not read, then
/// those keys of the index whose rows the table did not give.
std::map<QString, SqlValue> ReadWhatReads(Database& damaged) {
    std::map<QString, SqlValue> rows;
    // SQLite numbers the rows it adds from 1.
    std::int64_t after = 0;
    std::int64_t skip = 1;
    for (int skips = 0; skips < MostSkips;) {
        const auto row = damaged.Query("SELECT rowid, key, value FROM preferences NOT INDEXED "
                                       "WHERE rowid > ? ORDER BY rowid LIMIT 1",
                                       {after});
        if (row && row->empty())
            break;
        if (row) {
            after = row->front()[0].Integer();
            rows[row->front()[1].Text()] = row->front()[2];
            skip = 1;
        } else if (after > std::numeric_limits<std::int64_t>::max() - skip) {
            break;
        } else {
            after += skip;
            skip *= 2;
            ++skips;
        }
    }
    QString last;
    for (;;) {
        const auto key =
            damaged.Query("SELECT key FROM preferences WHERE key > ? ORDER BY key LIMIT 1", {last});
        if (!key || key->empty())
            break;
        last = key->front()[0].Text();
        if (rows.contains(last))
            continue;
        if (const auto value = damaged.Query("SELECT value FROM preferences WHERE key = ?", {last});
            value && !value->empty())
            rows[last] = value->front()[0];
    }
    return rows;
}

bool IsDamaged(const QString& path) {
    auto reader = Database::OpenToRead(path);
    return reader && reader->IsDamaged();
}

} // namespace

Result<std::unique_ptr<Preferences>> Preferences::Open(const QString& path) {
    auto preferences = OpenAndRead(path);
    if (preferences || !IsDamaged(path))
        return preferences;
    return StartAfresh(path, preferences.Failure());
}

Result<std::unique_ptr<Preferences>> Preferences::OpenAndRead(const QString& path) {
    // Each page costs two writes to the log, and a long reader's saved state is a megabyte: the largest
    // pages write it with the fewest calls.
    auto database = Database::Open(path, Schema, Database::LargestPageSize);
    if (!database)
        return database.Failure();
    const auto rows = database->Query("SELECT key, value FROM preferences");
    if (!rows) {
        database->LeaveAsItIs();
        return Error{"cannot read " + path + ": " + rows.Message()};
    }

    // Saves are made on the main thread, and one that finds the file held by another program is tried
    // again later: a frame or so is all that it waits.
    database->WaitForLocks(LockWaitMs);
    std::unique_ptr<Preferences> preferences(new Preferences(path, std::move(*database)));
    for (const SqlRow& row : *rows)
        preferences->values_[row[0].Text()] = row[1];
    return preferences;
}

Result<std::unique_ptr<Preferences>> Preferences::StartAfresh(const QString& path, const Error& damage) {
    Log::Warning("The preferences are damaged, and start afresh: " + damage.message);
    const auto keptAs = PutAside(path);
    if (!keptAs)
        return Error{damage.message + "; " + keptAs.Message()};
    auto preferences = OpenAndRead(path);
    if (!preferences)
        return preferences;
    if (auto damaged = Database::OpenToRead(*keptAs)) {
        for (auto& [key, value] : ReadWhatReads(*damaged))
            (*preferences)->Set(key, std::move(value));
    }
    if (const Status saved = (*preferences)->Save(); !saved)
        Log::Error("What was read back waits for the next save: " + saved.Message());
    (*preferences)->recovery_ = Recovery{*keptAs, int((*preferences)->values_.size())};
    Log::Warning(Format("The damaged preferences are kept as {0}; {1} keys were read back", *keptAs,
                        (*preferences)->recovery_->keys));
    return preferences;
}

Result<QString> Preferences::PutAside(const QString& path) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmssZ");
    QString keptAs = path + ".damaged-" + stamp;
    for (int n = 2; QFile::exists(keptAs); ++n)
        keptAs = Format("{0}.damaged-{1}-{2}", path, stamp, n);
    // The file goes with its log, or stays with it: a new file must not find the old one's log.
    QStringList moved;
    for (const char* suffix : Suffixes) {
        if (*suffix != 0 && !QFile::exists(path + suffix))
            continue;
        if (!QFile::rename(path + suffix, keptAs + suffix)) {
            for (const QString& back : moved)
                QFile::rename(keptAs + back, path + back);
            return Error{"cannot put " + path + suffix + " aside as " + keptAs + suffix};
        }
        moved += suffix;
    }
    return keptAs;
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
    if (!status && database_.IsDamaged())
        status = SaveAfresh(status.Failure());
    if (status)
        changed_.clear();
    return status;
}

// Memory holds every value, so the new file loses nothing.
Status Preferences::SaveAfresh(const Error& damage) {
    Log::Warning("The preferences turned out damaged at a save, and start afresh: " + damage.message);
    database_.LeaveAsItIs();
    const auto keptAs = PutAside(path_);
    if (!keptAs)
        return Error{damage.message + "; " + keptAs.Message()};
    auto fresh = Database::Open(path_, Schema, Database::LargestPageSize);
    if (!fresh)
        return fresh.Failure();
    database_ = std::move(*fresh);
    database_.WaitForLocks(LockWaitMs);
    for (const auto& [key, value] : values_)
        changed_.insert(key);
    recovery_ = Recovery{*keptAs, int(values_.size())};
    Log::Warning("The damaged preferences are kept as " + *keptAs);
    return database_.Transaction([this] { return WriteChanges(); });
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
