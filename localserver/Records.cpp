/*
 * Runs SQL on the server's database and turns results into the shapes that callers want. Rows,
 * Row, Ids and Run all end in Query, which prepares a statement once, keeps it by its text and
 * logs a failure. Together wraps several such calls in one transaction.
 */
#include "localserver/Records.h"

#include "platform/base/Log.h"

namespace fablewick::server {

Result<std::unique_ptr<Records>> Records::Open(const QString& dataFolder) {
    auto folder = PrivateFolder::Open(dataFolder);
    if (!folder)
        return folder.Failure();
    auto database = Database::Open((*folder)->Path() + "/server.db", "");
    if (!database)
        return database.Failure();
    return std::unique_ptr<Records>(new Records(std::move(*folder), std::move(*database)));
}

Result<std::vector<SqlRow>> Records::Query(const char* sql, const SqlRow& parameters) {
    // The key is a copy of the text, so equal text built in another buffer finds the same
    // statement.
    auto kept = statements_.find(sql);
    if (kept == statements_.end()) {
        auto prepared = database_.Prepare(sql);
        if (!prepared) {
            Log::Error("Database: " + prepared.Message());
            return prepared.Failure();
        }
        kept = statements_.emplace(sql, std::move(*prepared)).first;
    }
    auto rows = database_.Query(kept->second, parameters);
    if (!rows)
        Log::Error("Database: " + rows.Message());
    return rows;
}

// A failure and an empty result look alike here; a caller that must tell them apart uses Run,
// which is true even when no row came back.
std::vector<SqlRow> Records::Rows(const char* sql, const SqlRow& parameters) {
    auto rows = Query(sql, parameters);
    return rows ? std::move(*rows) : std::vector<SqlRow>();
}

std::optional<SqlRow> Records::Row(const char* sql, const SqlRow& parameters) {
    auto rows = Rows(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::vector<int> Records::Ids(const char* sql, const SqlRow& parameters) {
    std::vector<int> ids;
    for (const SqlRow& row : Rows(sql, parameters))
        ids.push_back(int(row.front().Integer()));
    return ids;
}

bool Records::Run(const char* sql, const SqlRow& parameters) {
    return bool(Query(sql, parameters));
}

// False from the work becomes an error, which makes the transaction fail. The flag tells that case
// from a failure of the transaction itself, the only one logged here.
bool Records::Together(const std::function<bool()>& work) {
    bool givenUp = false;
    const Status status = database_.Transaction([&] {
        givenUp = !work();
        return givenUp ? Status(Error{"given up"}) : Status();
    });
    // A statement that failed in the work has told why already.
    if (!status && !givenUp)
        Log::Error("Database: nothing was kept: " + status.Message());
    return bool(status);
}

} // namespace fablewick::server
