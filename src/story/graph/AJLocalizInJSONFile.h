#pragma once

#include "platform/json/Record.h"

namespace fablewick {

/// A string table of a book, of one of its chapters or of its preview.
struct AJLocalizInJSONFile {
    std::map<QString, QString> Data;

    std::optional<QString> Find(const QString& key) const {
        const auto found = Data.find(key);
        return found != Data.end() ? std::optional(found->second) : std::nullopt;
    }
};
BOOST_DESCRIBE_STRUCT(AJLocalizInJSONFile, (), (Data))

} // namespace fablewick
