#pragma once

#include "tools/Problems.h"

#include <QDir>
#include <QImage>

#include <map>

namespace fablewick::pack {

/// What stands for what: colours in a palette, texts in a cover.
using Substitutions = std::map<QString, QString>;

/// The SVG files of the sources, and the palettes that recolour them.
class Drawings {
public:
    Drawings(const QDir& sources, Problems& problems);

    /// The drawing as plain SVG: recoloured, with the drawings that it places and its texts filled in.
    QString Compose(const QString& file, const QStringList& palettes, const Substitutions& texts);

private:
    QString Expand(const QString& file, Substitutions colours, const QStringList& palettes, int depth);
    QString Place(const QString& svg, const QString& attributes);

    QDir sources_;
    Problems& problems_;
    std::map<QString, Substitutions> palettes_;
    int placed_ = 0;
};

/// Draws the layers over each other, at the size of the first.
Result<QImage> Rasterise(const QStringList& layers, double scale);

} // namespace fablewick::pack
