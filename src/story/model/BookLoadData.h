#pragma once

#include "story/graph/AJGridAssetJSON.h"
#include <memory>

namespace fablewick {

enum class EMusicType { Silence, Adventure, Romantic, Drama, Battle, Fear };

enum class ESnapshotType {
    LastDialogPhrase, ///< Where the book resumes.
    LastCheckpoint,
    LastChapterStart,
};

/// A complete point from which a chapter can go on.
struct StorySnapshot {
    ESnapshotType Type{};
    std::map<QString, int> GlobalVariables;
    QString EntryObjectID;
    int CurrentChapterIndex = 0;
    QString CurrentSubchapterID;
    /// The entity whose portrait stands in for the hero's.
    QString CurrentOverridedMainID;
    EMusicType CurrentMusic{};
    QString CurrentLocationAID;
};
BOOST_DESCRIBE_STRUCT(StorySnapshot, (),
                      (Type, GlobalVariables, EntryObjectID, CurrentChapterIndex, CurrentSubchapterID,
                       CurrentOverridedMainID, CurrentMusic, CurrentLocationAID))

/// The saved progress of one book. A chapter's index counts from 0 and its number from 1.
///
/// A snapshot is never changed once it is made: another point is another snapshot. So a snapshot may be
/// shared, by the book's kinds and its chapters and by whoever gave it, and a save may write again the text
/// that it wrote for it last time.
struct BookLoadData {
    BookLoadData() = default;
    explicit BookLoadData(QString id) : ID(std::move(id)) {}

    /// Null when there is none of that kind.
    std::shared_ptr<const StorySnapshot> GetSnapshot(ESnapshotType kind) const;
    void SetSnapshot(ESnapshotType kind, std::shared_ptr<const StorySnapshot> snapshot);
    void SaveChapterSnapshot(int chapterIndex, std::shared_ptr<const StorySnapshot> snapshot);
    bool IsChapterScreenshotExist(int chapterIndex) const {
        return SnapshotsByChapters.contains(chapterIndex);
    }
    /// Makes the book resume at that chapter's first line, if it was ever read.
    void SetChapterSnapshotAsLast(int chapterIndex);

    bool isBookWasDownloaded() const;
    void InitFirstDownload(const QString& binVersion);
    void UpdateBinVersion(const QString& binVersion) { BinVersion = binVersion; }
    /// Empty when none is stored.
    QString GetChapterVersion(int chapterN) const;
    void SetChapterVersion(int chapterN, const QString& version);
    void UpdateGridV2Info(int chapterN, const AJGridAssetChapterJSON& entry);
    void UpdateChapterVersionWithGrid(int chapterN, const QString& version,
                                      const AJGridAssetChapterJSON& entry);
    bool IsAssetsGridV2Set() const { return AssetsGridV2.has_value(); }
    void SetAssetsGridV2(const AJGridAssetJSON& grid);
    /// Appends the chapters that the saved grid lacks.
    void CheckAssetsGridV2Size(const AJGridAssetJSON& newGrid);
    bool isChapterGridsEqual(int chapterN, const AJGridAssetChapterJSON& entry) const;
    /// The next load fetches every package in the catalogue's versions.
    void ClearAssetsGridAndDonloadedChapterInfo();

    QString ID;
    std::vector<std::shared_ptr<const StorySnapshot>> Snapshots;
    /// The first line of each chapter read, by index.
    std::map<int, std::shared_ptr<const StorySnapshot>> SnapshotsByChapters;
    bool Finished = false;
    QString PlayerName;
    int PlayerHairChoice = 0;
    int PlayerClothesChoice = 0;
    int PlayerRaceChoice = 0;
    int PlayerGenderChoice = 0;
    bool DiamondsWerePaid = false;
    bool WasCurrentChapterPaid = false;
    bool NeedToInitializeNewChapter = false;
    QString BinVersion;
    /// By chapter number.
    std::optional<std::map<int, QString>> DownloadedChaptersVersion;
    /// An older form of the grid, which is only carried along.
    std::optional<AJGridAssetJSON> AssetsGrid;
    /// The grid with which the chapter packages on the device were fetched.
    std::optional<AJGridAssetJSON> AssetsGridV2;
    /// The book's own currencies, by variable, that were bought before it had a snapshot to hold them.
    std::map<QString, int> WaitingCurrencies;

    /// WaitingCurrencies is an addition to the format, written only when it holds something.
    bool Omits(std::string_view key) const { return key == "WaitingCurrencies" && WaitingCurrencies.empty(); }
};
BOOST_DESCRIBE_STRUCT(BookLoadData, (),
                      (ID, Snapshots, SnapshotsByChapters, Finished, PlayerName, PlayerHairChoice,
                       PlayerClothesChoice, PlayerRaceChoice, PlayerGenderChoice, DiamondsWerePaid,
                       WasCurrentChapterPaid, NeedToInitializeNewChapter, BinVersion,
                       DownloadedChaptersVersion, AssetsGrid, AssetsGridV2, WaitingCurrencies))

/// An entry priced in diamonds that the player has paid for.
struct SavedPremiumChoiceData {
    QString BookID;
    QString RootID;
    int Choice = 0;

    bool operator==(const SavedPremiumChoiceData&) const = default;
};
BOOST_DESCRIBE_STRUCT(SavedPremiumChoiceData, (), (BookID, RootID, Choice))

} // namespace fablewick
