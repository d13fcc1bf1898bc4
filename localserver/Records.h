#pragma once

#include "platform/storage/Database.h"
#include "platform/storage/PrivateFolder.h"

namespace fablewick::server {

/// The server's database. A statement that fails is logged and reads as no rows, which for a request
/// means no reply: neither protocol has a way to say more.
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
    Records(std::unique_ptr<PrivateFolder> folder, Database database)
        : folder_(std::move(folder)), database_(std::move(database)) {}

    std::unique_ptr<PrivateFolder> folder_;
    Database database_;
};

} // namespace fablewick::server
