#pragma once

#include "tools/Problems.h"

#include <QDir>
#include <QImage>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace fablewick::pack {

/// What stands for what: colours in a palette, texts in a cover.
using Substitutions = std::map<QString, QString>;
/// "file:line" of a recipe, found only when there is a fault to name it in.
using RecipePlace = std::function<QString()>;

/// A file of the sources. The error begins with its name as the sources give it.
Result<QByteArray> ReadSource(const QDir& sources, const QString& file);

/// The SVG files of the sources, and the palettes that recolour them.
class Drawings {
public:
    Drawings(const QDir& sources, Problems& problems);

    /// The drawing as plain SVG: recoloured, with the drawings that it places and its texts filled in.
    /// Nothing when one of them is faulty; each fault names the recipe that drew it.
    std::optional<QString> Compose(const QString& file, const QStringList& palettes,
                                   const Substitutions& texts, const RecipePlace& recipe);
    /// Every drawing that has been read, placed ones included.
    const std::set<QString>& Read() const { return read_; }

private:
    /// `placedAt` is the file and line that place this drawing: nothing for the recipe's own.
    QString Expand(const QString& file, Substitutions colours, const QStringList& palettes, int depth,
                   const QString& placedAt);
    QString Place(const QString& svg, const QString& attributes);
    void Complain(const QString& placedAt, const QString& what);
    /// Whether the drawing reads, on its own, as written. What is wrong with it is named once, by its own
    /// lines, however many recipes draw it.
    bool Examine(const QString& file, const QString& svg);

    QDir sources_;
    Problems& problems_;
    std::map<QString, Substitutions> palettes_;
    std::map<QString, bool> examined_; ///< Whether each drawing is sound.
    bool faulty_ = false;              ///< The drawing being composed.
    std::set<QString> read_;
    int placed_ = 0;
    const RecipePlace* recipe_ = nullptr;
};

/// Draws the layers over each other, at the size of the first. The error names the layer by its name.
Result<QImage> Rasterise(const QStringList& layers, const QStringList& names, double scale);

} // namespace fablewick::pack
