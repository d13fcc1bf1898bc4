#pragma once

#include "platform/storage/Database.h"

namespace fablewick::server {

/// The server's database. A statement that fails is logged and reads as no rows, which for a request
/// means no reply: neither protocol has a way to say more.
class Records {
public:
    static Result<std::unique_ptr<Records>> Open(const QString& dataFolder);

    std::vector<SqlRow> Rows(const char* sql, const SqlRow& parameters = {});
    std::optional<SqlRow> Row(const char* sql, const SqlRow& parameters = {});
    /// The first column of every row.
    std::vector<int> Ids(const char* sql, const SqlRow& parameters = {});
    bool Run(const char* sql, const SqlRow& parameters = {});
    /// All of the work, or none of it when it gives false.
    bool Together(const std::function<bool()>& work);

private:
    explicit Records(Database database) : database_(std::move(database)) {}

    Database database_;
};

} // namespace fablewick::server
