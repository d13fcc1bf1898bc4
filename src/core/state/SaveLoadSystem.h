#pragma once

#include "core/state/model/SaveDocument.h"
#include "core/state/model/SaveLoadData.h"
#include "platform/base/Result.h"
#include "platform/loop/Component.h"
#include "platform/storage/Preferences.h"

namespace fablewick {

class CloudKeyValues;
class GameController;
struct ServerGenreData;

/// Owns the player's state and balances, and writes the whole of it after nearly every change.
///
/// Data and its sub-records stay at their addresses for the whole run. A module therefore keeps a
/// pointer to its own record and works on it in place: every save takes it along, and a state that
/// replaces this one shows through that same pointer, followed by `stateReplaced`.
class SaveLoadSystem : public Component {
    Q_OBJECT

public:
    static constexpr auto PrefsName = "Data";
    /// Where a document that could not be read is put aside.
    static constexpr auto UnreadablePrefsName = "DataUnreadable";

    SaveLoadSystem(GameController& gc, CloudKeyValues& iCloud) : GC(gc), iCloud_(iCloud) {}

    void Init();

    /// Whether the state is now on the disk. A failure is reported to the player and leaves the last
    /// good document; the changes stay in memory and go with the next save.
    bool Save();
    /// Runs the changes with their own saves put off, then saves once, so that a kill leaves all of
    /// them or none. Answers as Save does. Inside another it joins that one, and so answers false.
    bool SaveTogether(const Action& changes);

    /// Tells the player, once, that the file of the saved state was damaged and has been put aside. `then`
    /// runs when that window closes, or at once when there is nothing to tell.
    void TellOfDamagedFile(Action then = {});

    /// Starts the player afresh, but keeps what was paid for and who the player is.
    void ResetProgress();

    SafeCurrenciesData GetSafeCurrencies() const { return {Keys, Diamonds}; }
    /// Does not save.
    void SetCurrencies(int diamonds, int keys);
    /// Adds to the balances, tells whoever shows or holds them, and saves.
    void ChangeCurrencies(int diamonds, int keys, bool keysCheck);

    /// The stored record itself; else a new one, which is not stored until SetBookData.
    std::shared_ptr<BookLoadData> GetBookData(const QString& bookId) const;
    void SetBookData(const QString& bookId, std::shared_ptr<BookLoadData> book);
    void RemoveBookData(const QString& bookId);
    bool IsBookFinished(const QString& bookId) const { return GetBookData(bookId)->Finished; }
    /// The chapter's index.
    int GetCurrentChapterInBook(const QString& bookId) const;
    /// Does not save.
    void AddThisBookToRecent(const QString& bookId);
    ServerGenreData GetRecentBooks() const;

    void StartTutorial(const QString& bookId);
    void FinishTutorial();

    /// Moving to another build of the application, through the clipboard.
    void CopyDataToNewBuild();
    void PasteDataFromOldBuild();

    /// Adopts the cloud's document if it has more chapters finished, once no book is loading.
    /// `onSettled` runs when this state is the one to upload: the copy was adopted or turned down.
    void CloudSaveLoaded(const QByteArray& document, Action onSettled = {});

    SaveLoadData Data;
    /// The live balances. Change them through SetCurrencies or ChangeCurrencies.
    int Keys = 0;
    int Diamonds = 0;
    /// Nothing is saved before the state is loaded.
    bool Initialized = false;

signals:
    /// Data holds another state: cleared, pasted or from the cloud. It is saved right after this.
    void stateReplaced();
    /// The state has reached the disk.
    void saved();

protected:
    void Update(float deltaTime) override;

private:
    void Load();
    void FirstLoad(bool forced);
    /// The test, clamp and upgrade that every document passes, wherever it comes from.
    Result<SaveLoadData> ReadDocument(const QByteArray& document) const;
    void Adopt(SaveLoadData state);
    CurrenciesData StartBalances() const;
    QByteArray CurrentDocument();
    void UploadWhenDue(const QByteArray& document);
    void ReportFailedSave(const Error& error);
    void TellOf(const Preferences::Recovery& recovery, Action then);

    GameController& GC;
    CloudKeyValues& iCloud_;
    SaveDocumentWriter documents_;
    double GPGLastSaveTimer = 0;
    /// Frame time not yet in PlayedTime, a float that stops taking steps so small after some days.
    double uncountedTime_ = 0;
    int savesPutOff_ = 0;
    bool failureReported_ = false;
    static constexpr double SecondsBetweenTries = 2;
    RoutineHandle retry_;
};

} // namespace fablewick
