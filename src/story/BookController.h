#pragma once

#include "platform/base/Result.h"
#include "platform/loop/Component.h"

#include <map>
#include <memory>

namespace fablewick {

class AIReader;
class AJFlowPlayer;
class BookLoadSolver;
class BundlesController;
class GameController;
class UIBookInfo;
class UIController;
struct BOfferGameData;
struct BookLoadData;
struct DialogChoice;
struct Reading;
struct StorySnapshot;

enum class BCOpeningModeE { Continue, NewChapter, FirstLaunchOrAnotherBook };
enum class DelayedOpenOfferModeE { None, ShowOfferWindowAfterBookOpening };

/// Runs the reading of one book at a time. It opens, advances and closes books itself, and hands every
/// other concern to a small class in story/reading/.
///
/// All that one tap sets off reaches the disk in one save, so a kill never parts a choice from its price
/// or a chapter's end from its reward.
class BookController : public Component {
public:
    explicit BookController(GameController& gc);
    ~BookController() override;

    void Init();

    // Opening and closing.
    /// The book's and the chapter's packages are loaded. Content that cannot be read ends in the
    /// download-error window or in the recovery, and IsOpeningRightNow is then false.
    void OpenBook(const QString& id, bool continueChapter);
    /// The reader's tap.
    void Continue();
    /// `forced`: the reader goes home.
    void CloseBook(bool forced);
    /// The next opening reads the book afresh from its saved progress.
    void ClearLastBook();
    void RestartAStory();
    /// Wipes every preference and quits, so that the next start is a first one. Never for a player's control.
    void StartNewGameHandler();
    void OpenShop(bool diamonds);
    void OpenVIP();
    void SetDelayedOfferMode(DelayedOpenOfferModeE mode) { DelayedOfferMode = mode; }
    /// In this mode a book is opened only to show its offer over the main menu.
    void SetInvisibleModeState(bool state) { InvisibleBookMode = state; }
    bool IsInvisibleModeActive() const { return InvisibleBookMode; }

    // Chapters. A number counts from 1.
    int GetActualChapterN(const QString& id);
    int GetCurrentChapterN() const;
    void IncCurrentChapter();
    void EndCurrentChapter();
    void FinishCurrentChapter();
    void FinishBook();
    QString GetEntryPoint() const;
    void FinishIntroMode();
    QString GetIntroLocation();
    bool IsFDPActive() const;

    // Snapshots and balances.
    std::shared_ptr<const StorySnapshot> GetLastPointSnapshot() const;
    void AIReaderLoadSnapshot(const StorySnapshot& snapshot);
    void ResaveSnapshotAfterPurchase();
    void UpdateCurrenciesValues();
    void SyncCurrenciesValues();
    std::map<QString, int> GetCurrenciesSnapshot() const;
    int GetPremCurrencyValue(bool diamond) const;
    /// Null before the first opening.
    std::shared_ptr<BookLoadData> GetBookLoadData() const;
    /// Null before the first opening.
    UIBookInfo* GetBookUIC() const;
    bool GetLockEscapeHandlerState() const;

    // The hero.
    QString GetPlayerName() const;
    void SavePlayerName(const QString& name);
    void UpdatePlayerName();
    void SaveCustomizationChoicee(int hair, int clothes, int race, int gender);
    bool IsDifferentGenderActive() const;
    bool IsChooseRacesActive() const;
    /// Starts with the empty text, for the hero as drawn.
    std::vector<QString> GetRacesList() const;
    /// The atlas name of the character who is drawn as the hero.
    QString GetMainPersonID() const;

    // Choices.
    /// Null when none is shown.
    std::shared_ptr<const DialogChoice> CurrentChoice() const;
    /// After a purchase, the entry is taken only if it is still the one that waits for it.
    void ChooseChoiceEntryHandler(int id, bool fromPremiumPurchase);
    void ReloadChoiceIfItsActive();
    void NullCurrentChoice();
    bool CheckPremiumChoiceIsSaved(const QString& rootId, int id) const;
    float GetPremiumChoiceMuplitplier() const;
    int MupltiplyPremiumChoice(int count) const;

    // Music and ambience.
    void UpdateSoundStatesFromSettings(bool soundsEnabled, bool musicEnabled);
    void SwitchSoundsStateBecauseOfAd(bool audioState);
    void PauseSoundsAndMusic();
    void ContinueSoundsAndMusic();
    void StopSoundsAndMusic();

    // The wardrobe.
    void WardrobeAcceptHandler(int choiceN);
    bool IsWardrobeActive() const;

    // Book offers.
    void ActivateOffer(const QString& offerId, bool isNew);
    void BuildExistedOffer(const QString& offerId) { ActivateOffer(offerId, false); }
    void ActivateNewOffer(const QString& offerId) { ActivateOffer(offerId, true); }
    void DeactivateActiveOffer(const QString& bookId);
    void CloseOfferDuringInvisibleMode();
    void InitializeOfferPurchase();
    /// Grants the offer that was bought, whichever book is open by now, and thanks the player.
    /// `timer` is the offer's whole duration in seconds.
    void OfferSuccessPurchaseHandler(const BOfferGameData& offer, int timer);
    /// Keys and diamonds go to the wallet; the book's own currencies to its resume point, or wait for one.
    void ApplyOfferResourcesThroughSLController(const BOfferGameData& offer);

    AIReader& AutoReader() const;
    BookLoadSolver& Recovery() const;

    /// The book opened last; empty when there is none.
    QString BookID;
    AJFlowPlayer* FlowPlayer = nullptr;
    UIController* UIC = nullptr;
    /// Set by Init.
    BundlesController* BC = nullptr;
    bool WasOpenedInThisSession = false;
    bool IsOpeningRightNow = false;
    bool WasClosedInTheChapterMiddleLastTime = false;

protected:
    void Update(float deltaTime) override;

private:
    BCOpeningModeE OpeningMode(const QString& id, bool continueChapter) const;
    void OpenInvisibly(BCOpeningModeE mode);
    void ReportOpening();
    /// False when the book could not be opened, and is closed again.
    bool OpenAtSavedPoint(BCOpeningModeE mode);
    Status PrepareWalk(BCOpeningModeE mode);
    void ResumeFrom(StorySnapshot snapshot, bool newChapter);
    /// The hero's saved look on the screen and, with two genders, in the story's "General.Gender".
    void ShowSavedLook();

    GameController& GC;
    const std::unique_ptr<Reading> reading_;
    DelayedOpenOfferModeE DelayedOfferMode = DelayedOpenOfferModeE::None;
    bool InvisibleBookMode = false;
};

} // namespace fablewick
