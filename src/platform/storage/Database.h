#pragma once

#include "platform/base/Result.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace fablewick {

/// One SQLite value: null, an integer or UTF-8 text.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(std::integral auto number) : content_(std::int64_t(number)) {}
    SqlValue(QByteArray utf8) : content_(std::move(utf8)) {}
    SqlValue(const QString& text) : content_(text.toUtf8()) {}
    SqlValue(const char* text) : content_(QByteArray(text)) {}

    bool IsNull() const { return content_.index() == 0; }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(content_); }
    std::int64_t Integer() const { return IsInteger() ? std::get<std::int64_t>(content_) : 0; }
    QByteArray Bytes() const {
        return IsNull() || IsInteger() ? QByteArray() : std::get<QByteArray>(content_);
    }
    QString Text() const { return QString::fromUtf8(Bytes()); }

    bool operator==(const SqlValue&) const = default;

private:
    std::variant<std::monostate, std::int64_t, QByteArray> content_;
};

using SqlRow = std::vector<SqlValue>;

/// An SQLite file whose commits survive a power cut. Statements are literals; values are parameters.
///
/// Its locks last as long as the connection: no descriptor of its files that could end them is opened.
/// The log is copied into the file itself after the connection's first commit, within a second of any
/// later one when the thread runs its event loop, when it grows large and when the connection closes,
/// so that the file alone holds what was committed once the program rests.
class Database {
public:
    /// Opens or creates the file, never through a link and readable by its owner alone, and runs the schema's
    /// statements. A file that holds a few large values does best with large pages; one made with other pages
    /// is rebuilt with these.
    static Result<Database> Open(const QString& path, const char* schema, int pageSize = DefaultPageSize);

    /// Opens a file only to read what it still holds: neither it nor its log is ever written.
    static Result<Database> OpenToRead(const QString& path);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    static constexpr int DefaultPageSize = 16384;
    static constexpr int LargestPageSize = 65536;

    /// A statement prepared once, to be run again and again. It must go before its database does.
    class Statement {
    public:
        explicit Statement(sqlite3_stmt* statement) : statement_(statement, Finalize) {}

    private:
        friend class Database;
        static int Finalize(sqlite3_stmt* statement);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    };

    Result<Statement> Prepare(const char* sql);
    /// Runs a prepared statement to its end, and leaves it ready to run again with other values.
    Result<std::vector<SqlRow>> Query(Statement& statement, const SqlRow& parameters = {});
    Result<std::vector<SqlRow>> Query(const char* sql, const SqlRow& parameters = {});
    Status Execute(const char* sql, const SqlRow& parameters = {});
    /// Commits all of the work, or none of it when it fails.
    Status Transaction(const std::function<Status()>& work);
    std::int64_t LastInsertedId() const;

    /// Whether SQLite finds the file, or the log laid over it, malformed or no database at all. A disk that
    /// fails or is full is no damage.
    bool IsDamaged();
    /// Leaves the file and its log as they are from now on: nothing is moved into the file.
    void LeaveAsItIs();
    /// How long a statement waits for a lock that another connection holds before it fails, with
    /// "database is locked"; 2 s unless told. For a second after a wait in vain, none waits.
    void WaitForLocks(int milliseconds);

private:
    struct Rest;
    struct Waits;

    explicit Database(sqlite3* connection);
    Error LastError() const;
    /// From now on each commit is followed by a copy of the log into the file, as said above. A log of
    /// largestLog pages is copied at once.
    void Settle(int largestLog);

    /// Outlives the connection, whose close may still wait.
    std::unique_ptr<Waits> waits_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unique_ptr<Rest> rest_;
};

} // namespace fablewick
