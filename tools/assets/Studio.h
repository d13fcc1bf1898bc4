#pragma once

#include "platform/json/Json.h"
#include "tools/Archive.h"
#include "tools/assets/Drawings.h"

namespace fablewick::pack {

/// Makes assets from their recipes (docs/packages.md). What it draws or plays it keeps in a cache folder.
class Studio {
public:
    Studio(const QDir& sources, const QDir& cache, Problems& problems)
        : sources_(sources), cache_(cache), problems_(problems), drawings_(sources, problems) {}

    /// The assets of a JSON object of paths and recipes, each path behind the prefix.
    Assets Make(const QString& prefix, const Json::Value& list, const Substitutions& texts = {});
    Assets Make(const QString& path, const QString& recipe, const Substitutions& texts = {});

private:
    struct Recipe {
        QStringList files;
        QStringList palettes;
        double scale = 1;
    };
    using Orders = std::map<QString, Recipe>;
    using Job = std::function<Result<QByteArray>()>;

    void Order(Orders& orders, const QString& path, const QString& words);
    Job Prepare(const QString& path, const Recipe& recipe, const Substitutions& texts);
    Job Cached(const QString& source, Job render) const;

    QDir sources_;
    QDir cache_;
    Problems& problems_;
    Drawings drawings_;
};

} // namespace fablewick::pack
