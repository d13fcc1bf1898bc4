/*
 * Finds and opens what the packer wrote under a root folder, by the versions that its catalogue
 * names. Nothing is kept between calls, so the catalogue is read again each time and shows the
 * latest run.
 */
#pragma once

#include "core/net/model/ServerStoriesJSONData.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"

namespace fablewick::pack {

/// The packer's output, read as the application reads it.
struct PackedTree {
    QString root;

    ServerStoriesJSONData Catalogue() const {
        return *Json::Read<ServerStoriesJSONData>(*ReadFile(root + "/content/english/release/stories.json"));
    }

    std::shared_ptr<Package> OpenNewGenres() const {
        return Package::Open(root + "/content/android/release/newgenres/newgenres_v" +
                             Catalogue().NewGenresVersion)
            .ValueOr(nullptr);
    }
    /// Null when there is no such package.
    std::shared_ptr<Package> Open(const ServerBookData& book, const QString& kind) const {
        const BookVersionInfo& versions = book.Profiles.Public.Versions;
        // For Tale_1 the preview is tale_1/tale_1_preview_v plus the preview version; chapter1 is
        // tale_1/v plus the bin version, then /tale_1_chapter1_v plus that version again.
        const QString address =
            kind == "preview" ? "%1/%1_%2_v" + versions.PreviewVersion
                              : QString("%1/v") + versions.BinVersion + "/%1_%2_v" + versions.BinVersion;
        return Package::Open(root + "/content/android/release/" + address.arg(book.UniqueID.toLower(), kind))
            .ValueOr(nullptr);
    }
};

} // namespace fablewick::pack
