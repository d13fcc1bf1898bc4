#pragma once

#include "story/graph/AJLinkerMeta.h"
#include "tools/Problems.h"

#include <functional>
#include <map>
#include <set>

namespace fablewick::pack {

/// A character as packed, with what the story does to its looks.
struct CastMember {
    AJMetaCharacterData meta;
    std::set<QString> sprites;      ///< Plain names, as the reader finds them.
    std::map<int, QString> outfits; ///< The numbers that statements put it in, each with its place.
    QString place;                  ///< Where it is declared.
    std::function<QString(const QString& sprite)> placeOf; ///< Where a sprite's recipe stands.
};

/// Asks the reader's own rules for every portrait that a player can come upon: on a line, in the intro
/// and in the wardrobe. Names each layer that is asked for and missing, and each picture that no portrait
/// draws, with the field that would draw it.
void CheckPortraits(const QString& bookId, const AJLinkerMeta& meta, bool hasWardrobe,
                    const std::vector<CastMember>& cast, Problems& problems);

} // namespace fablewick::pack
