#pragma once

#include "tools/Problems.h"

#include <map>
#include <optional>
#include <vector>

namespace fablewick::pack {

/// One text in several languages, by language code ("en").
using Translations = std::map<QString, QString>;

/// A line of a .story file, with its translations and the lines indented under it.
struct Statement {
    int line = 0;
    QString text;
    Translations translations;
    std::vector<Statement> children;
};

/// Nothing when the indentation cannot be read: the nesting would be a guess, and so would every fault
/// found in it.
std::optional<std::vector<Statement>> ReadOutline(const QString& file, const QString& source,
                                                  Problems& problems);

} // namespace fablewick::pack
