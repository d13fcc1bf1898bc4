/*
 * Keeps one book's saved progress in step with what was read and downloaded. Resume points sit in
 * a list searched by kind, and the snapshot saved for a chapter can be put back as the resume
 * point. A non-empty BinVersion marks the book as downloaded, while the version map and the asset
 * grid hold the state of its chapters. Clearing resets these three together and leaves the
 * snapshots alone.
 */
#include "story/model/BookLoadData.h"

#include "core/log/OwnDebug.h"
#include "platform/json/Json.h"

namespace fablewick {

namespace {

template <class List>
bool SameIds(const List& saved, const List& fresh) {
    // Order does not matter: once the sizes agree, each fresh id is looked up among the saved
    // ones.
    return saved.size() == fresh.size() &&
           std::ranges::all_of(fresh, [&](const QString& id) { return std::ranges::count(saved, id) > 0; });
}

// Guards the chapterN - 1 indexing below: a grid of 3 chapters accepts the numbers 1 to 3, and an
// absent grid accepts none.
bool HasChapter(const std::optional<AJGridAssetJSON>& grid, int chapterN) {
    return grid && chapterN >= 1 && chapterN <= std::ssize(grid->Chapters);
}

} // namespace

std::shared_ptr<const StorySnapshot> BookLoadData::GetSnapshot(ESnapshotType kind) const {
    // The projection reads Type through each pointer, so the list must hold no null.
    const auto found = std::ranges::find(Snapshots, kind, &StorySnapshot::Type);
    return found != Snapshots.end() ? *found : nullptr;
}

// Replaces in place, which keeps one snapshot of a kind. The snapshot's own Type has to equal
// kind, since later lookups go by Type.
void BookLoadData::SetSnapshot(ESnapshotType kind, std::shared_ptr<const StorySnapshot> snapshot) {
    if (const auto found = std::ranges::find(Snapshots, kind, &StorySnapshot::Type); found != Snapshots.end())
        *found = std::move(snapshot);
    else
        Snapshots.push_back(std::move(snapshot));
}

void BookLoadData::SaveChapterSnapshot(int chapterIndex, std::shared_ptr<const StorySnapshot> snapshot) {
    SnapshotsByChapters[chapterIndex] = std::move(snapshot);
}

void BookLoadData::SetChapterSnapshotAsLast(int chapterIndex) {
    if (const auto found = SnapshotsByChapters.find(chapterIndex); found != SnapshotsByChapters.end())
        SetSnapshot(ESnapshotType::LastDialogPhrase, found->second);
}

bool BookLoadData::isBookWasDownloaded() const {
    OwnDebug::Log(Format("isBookWasDownloaded {0}", !BinVersion.isEmpty()));
    return !BinVersion.isEmpty();
}

void BookLoadData::InitFirstDownload(const QString& binVersion) {
    OwnDebug::Log("InitFirstDownload " + binVersion);
    BinVersion = binVersion;
    DownloadedChaptersVersion.emplace();
}

QString BookLoadData::GetChapterVersion(int chapterN) const {
    const bool stored = DownloadedChaptersVersion && DownloadedChaptersVersion->contains(chapterN);
    return stored ? DownloadedChaptersVersion->at(chapterN) : "";
}

void BookLoadData::SetChapterVersion(int chapterN, const QString& version) {
    // The map is optional and must exist before it is written through.
    if (!DownloadedChaptersVersion)
        DownloadedChaptersVersion.emplace();
    (*DownloadedChaptersVersion)[chapterN] = version;
}

void BookLoadData::UpdateGridV2Info(int chapterN, const AJGridAssetChapterJSON& entry) {
    if (HasChapter(AssetsGridV2, chapterN))
        AssetsGridV2->Chapters[chapterN - 1] = entry;
}

void BookLoadData::UpdateChapterVersionWithGrid(int chapterN, const QString& version,
                                                const AJGridAssetChapterJSON& entry) {
    // The version is stored even when the grid is absent or lacks the chapter; only the grid's
    // entry is then left out.
    SetChapterVersion(chapterN, version);
    UpdateGridV2Info(chapterN, entry);
}

void BookLoadData::SetAssetsGridV2(const AJGridAssetJSON& grid) {
    AssetsGridV2 = grid;
    OwnDebug::Log("устанавливаем сетку ассетов" + Json::Write(grid));
}

void BookLoadData::CheckAssetsGridV2Size(const AJGridAssetJSON& newGrid) {
    if (!AssetsGridV2 || AssetsGridV2->Chapters.size() >= newGrid.Chapters.size())
        return;
    auto& chapters = AssetsGridV2->Chapters;
    OwnDebug::Log(Format("сетка ассетов увеличилась с {0} до {1}", chapters.size(), newGrid.Chapters.size()));
    OwnDebug::Log("текущая " + Json::Write(AssetsGridV2));
    // The early return ensures that the new grid is longer, so the range is valid: with 3 saved
    // and 5 new chapters, those at indexes 3 and 4 are appended.
    chapters.insert(chapters.end(), newGrid.Chapters.begin() + std::ssize(chapters), newGrid.Chapters.end());
    OwnDebug::Log("новая " + Json::Write(AssetsGridV2));
}

bool BookLoadData::isChapterGridsEqual(int chapterN, const AJGridAssetChapterJSON& entry) const {
    if (!HasChapter(AssetsGridV2, chapterN))
        return false;
    const AJGridAssetChapterJSON& saved = AssetsGridV2->Chapters[chapterN - 1];
    return SameIds(saved.CharactersIDs, entry.CharactersIDs) &&
           SameIds(saved.LocationsIDs, entry.LocationsIDs);
}

void BookLoadData::ClearAssetsGridAndDonloadedChapterInfo() {
    BinVersion = "";
    AssetsGridV2.reset();
    // Leaves an empty map, not an absent one; GetChapterVersion gives an empty text either way.
    DownloadedChaptersVersion.emplace();
}

} // namespace fablewick
