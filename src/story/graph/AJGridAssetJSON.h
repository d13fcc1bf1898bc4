#pragma once

#include "platform/json/Record.h"

namespace fablewick {

/// The characters and locations whose pictures and sounds lie in one chapter's package.
struct AJGridAssetChapterJSON {
    std::vector<QString> CharactersIDs;
    std::vector<QString> LocationsIDs;

    AJGridAssetChapterJSON Copy() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(AJGridAssetChapterJSON, (), (CharactersIDs, LocationsIDs))

/// Bin/AssetsByChapters.json. An asset belongs to the first chapter that lists it.
struct AJGridAssetJSON {
    std::vector<AJGridAssetChapterJSON> Chapters;

    AJGridAssetJSON Copy() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(AJGridAssetJSON, (), (Chapters))

} // namespace fablewick
