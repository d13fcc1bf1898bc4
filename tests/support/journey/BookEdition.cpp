/*
 * Loads a sample book's packages from the test server's packed folder, holds them in memory for a
 * test to change, and serves the result as a new version. The constructor fills the packages and
 * parses meta, base and grid out of the bin; SetChapter edits meta and one chapter's package.
 * Publish writes the parsed parts back into a copy, applies the replaced files, serves the
 * archives and then points the catalogue at them. Until Publish runs, the server's answers stay as
 * they were.
 */
#include "tests/support/journey/BookEdition.h"

#include "core/net/model/ServerStoriesJSONData.h"
#include "platform/base/Format.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "tools/Archive.h"

namespace fablewick {
namespace {

// The path has to lead to a readable package, since the results are dereferenced directly.
std::map<QString, QByteArray> ReadAssets(const QString& path) {
    const auto package = *Package::Open(path);
    std::map<QString, QByteArray> assets;
    for (const QString& asset : package->AssetPaths())
        assets[asset] = *package->Read(asset);
    return assets;
}

// Returns a reference into the catalogue, so that Publish can assign through it. The book has to
// be listed there.
BookVersionInfo& VersionsOf(ServerStoriesJSONData& catalogue, const QString& bookId) {
    return std::ranges::find(catalogue.Books, bookId, &ServerBookData::UniqueID)->Profiles.Public.Versions;
}

} // namespace

BookEdition::BookEdition(Journey& journey, QString bookId) : journey_(journey), bookId_(std::move(bookId)) {
    const QString content = journey.server.Options().packedFolder + "/content/";
    auto catalogue = *Json::Read<ServerStoriesJSONData>(*ReadFile(content + "release/stories.json"));
    const QString version = VersionsOf(catalogue, bookId_).BinVersion;
    const auto read = [&](int package) {
        return ReadAssets(content + "android/release/" + Address(package, version));
    };

    // The bin comes first, because its grid tells how many chapter packages follow.
    packages_.push_back(read(0));
    meta = *Json::Read<AJLinkerMeta>(packages_[0].at(Root() + "Bin/Meta.json"));
    base = *Json::Read<AJLinkerOutputBase>(packages_[0].at(Root() + "Bin/Base.json"));
    grid = *Json::Read<AJGridAssetJSON>(packages_[0].at(Root() + "Bin/AssetsByChapters.json"));
    // With three chapters this stops at four packages: the bin at index 0 and chapter n at index
    // n.
    while (packages_.size() <= grid.Chapters.size())
        packages_.push_back(read(int(packages_.size())));
}

// Chapters count from 1. The chapter is taken by value, because its speakers are filled in before
// it is written out.
void BookEdition::SetChapter(int n, TestChapter chapter) {
    // Looked up in the current meta, so a test that edits the characters has to keep the one
    // called Teller there.
    const auto narrator =
        std::ranges::find(meta.Characters, QString("Teller"), &AJMetaCharacterData::BaseNameInAtlas);
    for (AJObj& object : chapter.flow.Objects) {
        if (object.Properties.Speaker.isEmpty())
            object.Properties.Speaker = narrator->AID;
    }
    meta.ChaptersEntryPoints.at(n - 1) = "chapter";
    // Here at() throws for a chapter beyond the last package, which is why the loop below can
    // index without a check.
    packages_.at(n)[Root() + Format("Chapter{0}/Flow.json", n)] = Json::Write(chapter.flow);
    // Both languages get the same strings, so the chapter reads alike in either.
    for (const char* language : {"English", "Russian"})
        packages_[n][Root() + Format("Chapter{0}/Strings/{1}.json", n, language)] =
            Json::Write(chapter.strings);
}

void BookEdition::Publish() {
    // A copy, so that packages_ keeps its files and a test can edit further and publish again.
    std::vector<Assets> packages = packages_;
    // Written before the replacements are applied, so that SetFile can still override or remove
    // these three.
    packages[0][Root() + "Bin/Meta.json"] = Json::Write(meta);
    packages[0][Root() + "Bin/Base.json"] = Json::Write(base);
    packages[0][Root() + "Bin/AssetsByChapters.json"] = Json::Write(grid);

    Assets everything;
    for (Assets& assets : packages) {
        // A replacement goes only into a package that held something under its prefix; a path that
        // matches nothing adds no file. The prefix is plain text: "Chapter1" also matches
        // "Chapter10/Flow.json", while "Chapter1/" does not. Paths are applied in sorted order, so
        // once null bytes for "Chapter1/" have emptied that folder, a replacement for
        // "Chapter1/Flow.json" finds nothing to replace.
        for (const auto& [path, bytes] : replaced_) {
            const QString prefix = Root() + path;
            if (std::erase_if(assets, [&](const auto& asset) { return asset.first.startsWith(prefix); }) &&
                !bytes.isNull())
                assets[prefix] = bytes;
        }
        everything.insert(assets.begin(), assets.end());
    }

    // One version is computed over the files of all packages together, because every address
    // carries the same one.
    const QString version = pack::VersionOf(everything);
    for (size_t i = 0; i < packages.size(); ++i) {
        const QString address = Address(int(i), version);
        const QString file = journey_.TemporaryPath("editions/" + address);
        EXPECT_TRUE(pack::WriteArchive(file, packages[i]));
        journey_.server.web.Answer(address, *ReadFile(file));
    }
    // The journey keeps its edits, so this one captures the version and id by value and does not
    // depend on the edition's lifetime.
    journey_.EditCatalogue([version, id = bookId_](ServerStoriesJSONData& catalogue) {
        VersionsOf(catalogue, id).BinVersion = version;
    });
}

// For Verdane_1 at version 7, package 0 gives "verdane_1/v7/verdane_1_bin_v7" and package 2 gives
// "verdane_1/v7/verdane_1_chapter2_v7".
QString BookEdition::Address(int package, const QString& version) const {
    return Format("{0}/v{1}/{0}_{2}_v{1}", bookId_.toLower(), version,
                  package == 0 ? "bin" : Format("chapter{0}", package));
}

} // namespace fablewick
