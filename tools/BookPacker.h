#pragma once

#include "story/model/BookVersionInfo.h"
#include "tools/assets/Studio.h"

namespace fablewick::pack {

struct PackedBook {
    BookVersionInfo versions;
    int chapterCount = 0;
    QStringList translations; ///< The names of its languages besides Russian.
    QString previewAddress;
    std::map<QString, Assets> packages; ///< By address below the package root.
};

/// Makes every package of the book in books/<id>/, of which the catalogue offers some chapters. Nothing
/// when its book.json or skin.json is unreadable.
std::optional<PackedBook> PackBook(const QDir& sources, const QString& id, int promisedChapters,
                                   Studio& studio, Problems& problems);

} // namespace fablewick::pack
