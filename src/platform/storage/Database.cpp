#include "platform/storage/Database.h"

#include "platform/base/Format.h"
#include "platform/storage/PrivateFolder.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <chrono>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace fablewick {
namespace {

constexpr int BusyTimeoutMs = 2000;
/// After a wait for a lock that ended in vain, how long statements fail at once instead of waiting.
constexpr auto VainWaitRest = std::chrono::seconds(1);
/// How long after a commit its pages are copied from the log into the file at the latest.
constexpr int RestMs = 1000;
/// The names of the files that SQLite keeps beside a database, after the database's own.
constexpr const char* Beside[] = {"-wal", "-shm", "-journal"};

/// Looks at a database's files before SQLite opens them: each must be a regular file, and none a link.
/// Only O_PATH descriptors are opened for that, since closing any other descriptor of a file would end
/// every lock that this process holds on it, and SQLite would take itself for the file's only user no
/// longer: another program that opens and closes the file would then move the log into it and delete it
/// under this connection, whose commits then go to a log that has no name.
Status LookAtFiles(const QString& path, bool makePrivate) {
    if (makePrivate) {
        // Made here, since SQLite would make it readable by others. A new file has no lock to lose.
        std::ignore = OpenPath(path, O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK, S_IRUSR | S_IWUSR);
    }
    const auto file = OpenRegular(path, O_PATH | O_NOFOLLOW);
    if (!file)
        return file.Failure();
    struct stat status {};
    // SQLite gives the log and the index the file's mode as they are made.
    if (makePrivate && ::fstat(file->Get(), &status) == 0 &&
        (status.st_mode & 07777) != (S_IRUSR | S_IWUSR)) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file->Get());
        if (::chmod(self.constData(), S_IRUSR | S_IWUSR) != 0)
            return Error{Format("cannot open {0}: {1}", path, qt_error_string(errno))};
    }
    for (const char* suffix : Beside) {
        struct stat beside {};
        if (::lstat(QFile::encodeName(path + suffix).constData(), &beside) != 0)
            continue;
        if (const auto other = OpenRegular(path + suffix, O_PATH | O_NOFOLLOW); !other)
            return other.Failure();
    }
    return {};
}

std::int64_t PragmaValue(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::int64_t value = -1;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

/// A file made with other pages is rebuilt with these, once. That needs it to itself, and to leave the log
/// for a moment; when it cannot, the file goes on as it is.
void UsePages(sqlite3* connection, int size) {
    const auto run = [&](const QByteArray& sql) {
        return sqlite3_exec(connection, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    const QByteArray setSize = "PRAGMA page_size=" + QByteArray::number(size);
    run(setSize);
    if (PragmaValue(connection, "PRAGMA page_count") > 0 &&
        PragmaValue(connection, "PRAGMA page_size") != size && run("PRAGMA journal_mode=DELETE"))
        run(setSize + "; VACUUM");
}

void BindParameter(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (value.IsInteger()) {
        sqlite3_bind_int64(statement, position, value.Integer());
    } else if (!value.IsNull()) {
        // The copy shares its bytes with the parameter, which outlives the statement's run.
        const QByteArray text = value.Bytes();
        sqlite3_bind_text64(statement, position, text.constData(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QByteArray(text, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

struct Database::Rest {
    sqlite3* connection = nullptr;
    int largestLog = 0;
    bool settled = false;
    QTimer timer;

    void CopyLog() {
        settled = true;
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }

    /// SQLite's hook after each commit to the log, which may copy it.
    static int AfterCommit(void* self, sqlite3*, const char*, int pages) {
        Rest& rest = *static_cast<Rest*>(self);
        const bool waits =
            QAbstractEventDispatcher::instance() && rest.timer.thread() == QThread::currentThread();
        if (!rest.settled || pages >= rest.largestLog)
            rest.CopyLog();
        else if (waits && !rest.timer.isActive())
            rest.timer.start();
        return SQLITE_OK;
    }
};

/// How a connection waits for a lock that another one holds. Once a wait has ended in vain, another
/// program holds the file for long, and the statements of the next second fail at once: each that waited
/// would hold up its thread again, and a server's others behind it, some hundred waits in a row.
struct Database::Waits {
    std::chrono::milliseconds longest{BusyTimeoutMs};
    std::chrono::steady_clock::time_point began;
    std::chrono::steady_clock::time_point vainUntil;

    static int Busy(void* self, int tries) {
        Waits& waits = *static_cast<Waits*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (tries == 0)
            waits.began = now;
        if (now < waits.vainUntil)
            return 0;
        if (now - waits.began >= waits.longest) {
            waits.vainUntil = now + VainWaitRest;
            return 0;
        }
        sqlite3_sleep(std::min(1 << std::min(tries, 5), 25));
        return 1;
    }
};

Database::Database(sqlite3* connection)
    : waits_(std::make_unique<Waits>()), connection_(connection, sqlite3_close) {
    if (connection)
        sqlite3_busy_handler(connection, &Waits::Busy, waits_.get());
}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

void Database::Settle(int largestLog) {
    rest_ = std::make_unique<Rest>();
    rest_->connection = connection_.get();
    rest_->largestLog = std::max(largestLog, 1);
    rest_->timer.setSingleShot(true);
    rest_->timer.setInterval(RestMs);
    QObject::connect(&rest_->timer, &QTimer::timeout, [rest = rest_.get()] { rest->CopyLog(); });
    sqlite3_wal_hook(connection_.get(), &Rest::AfterCommit, rest_.get());
}

Result<Database> Database::Open(const QString& path, const char* schema, int pageSize) {
    if (const Status looked = LookAtFiles(path, true); !looked)
        return looked.Failure();
    sqlite3* connection = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Database database(connection);
    const auto run = [&](const char* sql) {
        return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    if (opened == SQLITE_OK) {
        UsePages(connection, pageSize);
        // The log is copied into the file once it holds about 16 MiB, whatever the pages. A rewrite of a
        // large value needs its old and its new pages in the cache at once, and its old pages are wiped
        // only where that costs no more writes: wiping them all would log them all a second time.
        const QByteArray settings =
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; "
            "PRAGMA cache_size=-8192; PRAGMA secure_delete=FAST";
        if (run(settings.constData()) && run(schema)) {
            database.Settle(16 * 1024 * 1024 / int(PragmaValue(connection, "PRAGMA page_size")));
            return database;
        }
    }
    return Error{Format("cannot open {0}: {1}", path, database.LastError().message)};
}

Result<std::vector<SqlRow>> Database::Query(const char* sql, const SqlRow& parameters) {
    auto statement = Prepare(sql);
    return statement ? Query(*statement, parameters) : statement.Failure();
}

Result<Database::Statement> Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        return LastError();
    return Statement(statement);
}

int Database::Statement::Finalize(sqlite3_stmt* statement) {
    return sqlite3_finalize(statement);
}

Result<std::vector<SqlRow>> Database::Query(Statement& prepared, const SqlRow& parameters) {
    sqlite3_stmt* statement = prepared.statement_.get();
    // The values are bound without a copy, so they are let go before the parameters are.
    const auto ready = qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    for (std::size_t i = 0; i < parameters.size(); ++i)
        BindParameter(statement, int(i) + 1, parameters[i]);

    std::vector<SqlRow> rows;
    const int columns = sqlite3_column_count(statement);
    int step = SQLITE_OK;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row.push_back(ReadColumn(statement, column));
    }
    if (step != SQLITE_DONE)
        return LastError();
    return rows;
}

Status Database::Execute(const char* sql, const SqlRow& parameters) {
    const auto rows = Query(sql, parameters);
    return rows ? Status() : rows.Failure();
}

Status Database::Transaction(const std::function<Status()>& work) {
    Status status = Execute("BEGIN IMMEDIATE");
    if (!status)
        return status;
    status = work();
    if (status)
        status = Execute("COMMIT");
    // After some failures, a full disk among them, SQLite has already rolled back.
    if (!sqlite3_get_autocommit(connection_.get()))
        std::ignore = Execute("ROLLBACK");
    return status;
}

Result<Database> Database::OpenToRead(const QString& path) {
    if (const Status looked = LookAtFiles(path, false); !looked)
        return looked.Failure();
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &connection,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    Database database(connection);
    if (opened != SQLITE_OK)
        return Error{Format("cannot open {0}: {1}", path, database.LastError().message)};
    database.LeaveAsItIs();
    return database;
}

bool Database::IsDamaged() {
    sqlite3_stmt* statement = nullptr;
    int step = sqlite3_prepare_v2(connection_.get(), "PRAGMA integrity_check(1)", -1, &statement, nullptr);
    bool sound = false;
    if (step == SQLITE_OK && (step = sqlite3_step(statement)) == SQLITE_ROW)
        sound = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "ok") == 0;
    else
        step = sqlite3_errcode(connection_.get());
    sqlite3_finalize(statement);
    const int kind = step & 0xff;
    return step == SQLITE_ROW ? !sound : kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB;
}

void Database::LeaveAsItIs() {
    sqlite3_wal_hook(connection_.get(), nullptr, nullptr);
    rest_.reset();
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::WaitForLocks(int milliseconds) {
    waits_->longest = std::chrono::milliseconds(milliseconds);
}

std::int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

Error Database::LastError() const {
    return {QString::fromUtf8(sqlite3_errmsg(connection_.get()))};
}

} // namespace fablewick
