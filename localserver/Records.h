#pragma once

#include "platform/storage/Database.h"
#include "platform/storage/PrivateFolder.h"

#include <string>
#include <unordered_map>

namespace fablewick::server {

/// The server's database. A statement that fails is logged and reads as no rows, which for a request
/// means no reply: neither protocol has a way to say more. Each statement is prepared at its first run
/// and kept for the next ones: statements are literals, so there are as many as the code has.
class Records {
public:
    /// In the data folder, which is held private while the records are open.
    static Result<std::unique_ptr<Records>> Open(const QString& dataFolder);

    std::vector<SqlRow> Rows(const char* sql, const SqlRow& parameters = {});
    std::optional<SqlRow> Row(const char* sql, const SqlRow& parameters = {});
    /// The first column of every row.
    std::vector<int> Ids(const char* sql, const SqlRow& parameters = {});
    bool Run(const char* sql, const SqlRow& parameters = {});
    /// All of the work, or none of it when it gives false.
    bool Together(const std::function<bool()>& work);

private:
    /// Logs a failure.
    Result<std::vector<SqlRow>> Query(const char* sql, const SqlRow& parameters);

    Records(std::unique_ptr<PrivateFolder> folder, Database database)
        : folder_(std::move(folder)), database_(std::move(database)) {}

    std::unique_ptr<PrivateFolder> folder_;
    Database database_;
    /// By their text. Declared after the database, so that they go first.
    std::unordered_map<std::string, Database::Statement> statements_;
};

} // namespace fablewick::server
