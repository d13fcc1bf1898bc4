#pragma once

#include "platform/base/Result.h"
#include "platform/scene/NodeComponent.h"
#include "reader/model/Appearance.h"
#include "reader/model/EChEmotion.h"

namespace fablewick {

class BookController;
class GameController;
struct AJMetaCharacterData;
struct DialogChoice;

/// The reader screen of one book, on the root of its template. Each concern is a small class of its own;
/// this is the face that they show to the rest of the application.
class UIBookInfo : public NodeComponent {
public:
    explicit UIBookInfo(GameController& gc);
    ~UIBookInfo() override;

    /// Fails when the template lacks a required part; the screen must then be thrown away.
    Status Init(const QString& bookId, BookController& bookController, bool standardised);
    void Show();
    void Hide();
    /// Stops what is running and takes the offers off, before the screen's nodes go.
    void Destroy();

    void LockEscapeHandler();
    void UnlockEscapeHandler();
    bool GetLockEscapeHandlerState() const;

    // Lines.
    void ShowDialogueFragment(const QString& displayName, const AJMetaCharacterData& speaker,
                              EChEmotion emotion, const QString& text, bool choice, Action onShown = {});
    /// Finishes a running slide-in or typing at once. False when nothing was running.
    bool CheckFinalizationBuildingDialogFrag();
    void HideDialogueFragments();
    void SetNextDFragKarmaNotice();

    // The background and the divider.
    void ChangleLocation(const QString& locationId, bool intro);
    void SkipChangeLocationWaiting();
    void SkipChangeLocationWaitingWithDelay();
    /// The action runs when the screen is fully dark.
    void ShowSubchapterDivider(Action action);
    void HideSubchapterDivider();

    // Choices.
    void BuildDialogEntries(std::shared_ptr<const DialogChoice> choice);
    void ClearDialogEntries();
    void UpdateTimer(int seconds);

    // The top bar and notices.
    void SetCurrenciesValue(const std::vector<int>& values);
    void UpdateKarmaState();
    void ShowIncreaseResourcesBlock(int resourceIndex, int change);
    void ShowNotification(const QString& text);
    void HideNotification();
    void ShowConsequencesBlock();
    void HideConsequencesBlock();

    // The hero's appearance.
    void InitIntroMode();
    void ShowChooseYourLook(ChooseLookModeE mode);
    void SetCustmizationChoices(int hair, int clothes, int race, int gender);
    void BuildWardrobe(const std::vector<WardrobeEntry>& entries);
    void WardrobeClose();
    void WardrobeSetVisibility(bool visible);

    // Windows.
    void HideAllWindows();
    void ShowEndChapterWindow(bool endOfBook, bool reopen);
    void HideEndChapterWindow();
    /// `id` is the choice entry or outfit to retry after the purchase, or -1 at a chapter's end.
    void ShowBuyPremiumWindow(bool diamond, int id, int needValue);
    void HideBuyPremiumWindow(bool cancel);
    /// Credits the pack, closes the buy window and retries what it was opened for.
    void SuccessPurchaseHandler(bool diamonds, int count);
    void FailedPurchaseHandler();
    void ChangeCurrencies(int diamonds, int keys);

    // Offers.
    void GenerateUIForOffers(const QString& offerId, bool isNew);
    void OpenOfferWindow();
    void CloseOfferWindow();
    bool IsOfferWindowShowed() const;
    void SetOpenOfferBtnVisibility(bool visible);
    void DestroyOffersUI();
    void CheckDelayedOfferRoutines();
    void IsolateOfferWindowToMainMenu();
    void CreateHardOffersUI_IfNeeds();
    void DestroyHardOffersUI_IfNeeds();
    void CheckHardOffersUIAfterBookOpening();

protected:
    void Update(float deltaTime) override;

private:
    struct Concerns;

    void OnDeveloperKey(int key);

    GameController& GC;
    std::unique_ptr<Concerns> concerns_;
};

} // namespace fablewick
