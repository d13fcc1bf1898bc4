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

    /// The assets of a JSON object of paths and recipes, each path behind the prefix. The recipes are
    /// written in the first of those files that holds them, which is where a fault in them is named.
    Assets Make(const QString& prefix, const Json::Value& list, const QStringList& writtenIn,
                const Substitutions& texts = {});
    /// The files of the sources that some recipe has used so far.
    std::set<QString> Used() const;

private:
    struct Recipe {
        QString words;
        QStringList files;
        QStringList palettes;
        double scale = 1;
    };
    using Orders = std::map<QString, Recipe>;
    using Job = std::function<Result<QByteArray>()>;

    void Order(Orders& orders, const QString& path, const QString& words, const QStringList& writtenIn);
    /// Null when the recipe is faulty.
    Job Prepare(const QString& path, const Recipe& recipe, const Substitutions& texts,
                const RecipePlace& place);
    Job Cached(const QString& source, Job render) const;
    static bool IsPicture(const QString& file);
    bool CheckPicture(const QString& file, const QByteArray& bytes, const RecipePlace& place);
    static bool IsSound(const QString& file);
    bool CheckSound(const QString& file, const QByteArray& bytes, const RecipePlace& place);

    QDir sources_;
    QDir cache_;
    Problems& problems_;
    Drawings drawings_;
    std::map<QString, bool> pictures_; ///< Whether each picture of the sources reads.
    std::map<QString, bool> sounds_;   ///< Whether each sound of the sources plays.
    std::set<QString> used_;
};

} // namespace fablewick::pack
