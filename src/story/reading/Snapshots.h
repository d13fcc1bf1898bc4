#pragma once

#include "story/model/BookLoadData.h"

namespace fablewick {

struct Reading;

/// Where the reader stands in the open book, and its way to and from the saved progress.
class Snapshots {
public:
    explicit Snapshots(Reading& reading) : R(reading) {}

    /// Takes up a book's record, standing before its first chapter.
    void Attach(const QString& bookId);
    void Detach() { stage_ = Stage::Detached; }
    /// From here on there is a point to save.
    void BeginWalk();
    bool IsAttached() const { return stage_ != Stage::Detached; }
    bool IsWalking() const { return stage_ == Stage::Walking; }
    /// False once the record has been removed or replaced behind the book's back.
    bool IsRecordCurrent() const;

    void SaveSnapshot(ESnapshotType type);
    /// Keeps the point as the chapter's first line.
    void SaveChapterSnapshot();
    /// Puts everything back but the walk itself.
    void LoadSnapshot(const StorySnapshot& snapshot);
    /// Loads the current chapter's snapshot of that kind; false when it has none.
    bool Restore(ESnapshotType type);
    bool HasOfThisChapter(ESnapshotType type) const;
    /// What the story has spent or earned becomes the player's.
    void UpdateWallet();

    /// The background and the ambience.
    void ChangeLocation(const QString& aid);

    std::shared_ptr<BookLoadData> LoadData;
    /// Keys, diamonds, then the book's own.
    std::vector<QString> CurrencyVariables;
    QString PlayerName;
    int CurrentChapterIndex = 0;
    QString CurrentSubchapterID;
    /// The atlas name of who stands in for the hero in this sub-chapter.
    QString CurrentOverridedMainID;

private:
    enum class Stage { Detached, Attached, Walking };

    bool MaySave() const;
    std::shared_ptr<StorySnapshot> PrepareStorySnapshot(ESnapshotType type) const;
    void Store();
    void ChangeLocationSprite(const QString& aid);

    Reading& R;
    Stage stage_ = Stage::Detached;
    QString CurrentLocationAID;
};

} // namespace fablewick
