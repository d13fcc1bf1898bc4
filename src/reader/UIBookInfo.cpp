/*
 * Puts the reader screen of one book together and serves as its single entrance. Init builds the
 * Concerns, a set of small objects that share one ReaderContext and in part each other; later
 * calls go through concerns_ to the one in charge. Some methods join several concerns, for
 * instance hiding the line on show before a divider or the wardrobe appears. Init must run before
 * the other methods that use concerns_, which is empty until then and is not tested. Destroy stops
 * what is running, and the objects themselves live until the screen is destructed.
 */
#include "reader/UIBookInfo.h"

#include "core/GameController.h"
#include "core/state/SaveLoadSystem.h"
#include "economy/offers/BookOffersController.h"
#include "platform/Platform.h"
#include "platform/scene/WindowQueue.h"
#include "reader/appearance/HeroIntro.h"
#include "reader/appearance/WardrobeWindow.h"
#include "reader/choices/ChoiceList.h"
#include "reader/lines/Backdrop.h"
#include "reader/lines/LineDisplay.h"
#include "reader/lines/SubchapterDivider.h"
#include "reader/model/LineText.h"
#include "reader/screen/AspectCorrection.h"
#include "reader/screen/ReaderNotices.h"
#include "reader/screen/ReaderTopBar.h"
#include "reader/windows/BuyWindow.h"
#include "reader/windows/ChapterEndWindow.h"
#include "reader/windows/ReaderOffers.h"
#include "story/BookController.h"

namespace fablewick {
namespace {

/// The windows of a skin, and a choice that waits for its answer: while one is shown, the windows that come
/// on their own wait.
void HoldWindows(ReaderContext& context) {
    // A window that the template lacks is passed over, so a skin need not have them all.
    for (const char* name :
         {"ChooseYourLook", "TypeYourName", "Wardrobe", "EndChapterWindow", "BuyResWindow", "SmallWindow"})
        if (Node* window = context.WindowsRoot.Child(QString::fromLatin1(name)))
            window->EnsureComponent<FrontWindow>();
    // The choice block lies under the text root and not among the windows, so it is looked up by
    // its path.
    if (Node* choice = context.textRoot.Find("MainHeroBlock/ChoiceBlock"))
        choice->EnsureComponent<FrontWindow>();
}

} // namespace

/// Each concern finds its parts and wires its controls as it is constructed.
struct UIBookInfo::Concerns {
    // The members below are built before this body runs, so the windows are marked only after
    // every concern has been constructed.
    Concerns(UIBookInfo& owner, BookController& bookController, const QString& bookId, bool standardised)
        : screen(owner), context(owner.GC, bookController, owner, bookId, standardised) {
        HoldWindows(context);
    }

    /// Gives the context back once everything lies where it will rest.
    ReaderContext& Fitted() {
        // Only the height is set; the popup keeps the x that the template gave it. This comes
        // before AdaptToScreen, so the fitting works on the final place.
        Node& popup = context.parts.Need(context.topBlock, "IncreaseResources");
        popup.SetAnchoredPosition({popup.AnchoredPosition().x(), -220});
        // BalancePlate is called on the class, because the top bar object is not built yet at this
        // point.
        AdaptToScreen(context, ReaderTopBar::BalancePlate(context, skin));
        return context;
    }

    // Members are built in the order they are declared and destroyed in reverse, so each may use
    // only those above it. Moving skin below backdrop, for example, would let Fitted use a skin
    // that does not exist yet.
    UIBookInfo& screen;
    ReaderContext context;
    BookSkin skin{context};
    // Calling Fitted in this initialiser makes the layout final before the backdrop and everything
    // declared after it are built.
    Backdrop backdrop{Fitted()};
    ReaderTopBar topBar{context, skin};
    ReaderNotices notices{context, skin};
    // Shared by the lines, the intro and the wardrobe, which take it as an argument, so it stays
    // above all three.
    Portraits portraits{context};
    LineDisplay lines{context, skin, portraits, backdrop};
    ChoiceList choices{context, skin, lines};
    SubchapterDivider divider{context};
    // The screen is passed on as well here, and to the chapter end and buy windows. While they are
    // being constructed in Init, concerns_ is still empty, so their constructors must not call
    // screen methods that go through it.
    HeroIntro intro{context, portraits, screen};
    WardrobeWindow wardrobe{context, skin, portraits};
    ChapterEndWindow chapterEnd{context, screen};
    BuyWindow buy{context, screen};
    ReaderOffers offers{context};
};

UIBookInfo::UIBookInfo(GameController& gc) : GC(gc) {}

// Defined here, where Concerns is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
UIBookInfo::~UIBookInfo() = default;

Status UIBookInfo::Init(const QString& bookId, BookController& bookController, bool standardised) {
    // Switches on the whole tree, windows included; HideAllWindows switches those off again once
    // the concerns are built.
    Host().SetActiveRecursively(true);
    if (Node* cover = Host().Child(u"CoverCanvas"))
        cover->Destroy();
    concerns_ = std::make_unique<Concerns>(*this, bookController, bookId, standardised);
    // Asked only after all concerns are built, so it covers the parts they looked for too. On
    // failure the method leaves before the signals are connected, and a screen about to be thrown
    // away hears no keys or pointer.
    if (Status found = concerns_->context.parts.Outcome(); !found)
        return found;
    concerns_->skin.InitUISprites();
    HideAllWindows();

    connect(&GC.platform.stage, &Stage::keyReleased, this, &UIBookInfo::OnDeveloperKey);
    // Letting go of the pointer anywhere on the stage cuts a location pause short; when the
    // backdrop is not paused, nothing happens here. Passing this as the receiver ends the
    // connection together with the screen.
    connect(&GC.platform.stage, &Stage::pointerReleased, this, [this] {
        if (IsEnabled() && concerns_->backdrop.IsPaused())
            SkipChangeLocationWaiting();
    });
    return {};
}

// Only these three get the frame time from here; a new concern that changes over time has to be
// added.
void UIBookInfo::Update(float deltaTime) {
    concerns_->backdrop.Update(deltaTime);
    concerns_->divider.UpdateSubchapterDivider(deltaTime);
    concerns_->notices.Update(deltaTime);
}

// Works only in a testers' build and while the screen is enabled. R really ends the chapter,
// whereas E just shows the end window as for the end of a book. O starts an offer check with fixed
// values: 10 with fear and friendship for a book that IsVerdane accepts, 2 with good and rebel for
// the others.
void UIBookInfo::OnDeveloperKey(int key) {
    if (!GameController::BuildForTesters() || !IsEnabled())
        return;
    const QString& bookId = concerns_->context.BookID;
    if (key == Qt::Key_R)
        concerns_->context.DC.EndCurrentChapter();
    else if (key == Qt::Key_E)
        ShowEndChapterWindow(true, false);
    else if (key == Qt::Key_O && IsVerdane(bookId))
        GC.BOffersC->CheckChoiceCondition(bookId, 10, {"fear", "friendship"});
    else if (key == Qt::Key_O)
        GC.BOffersC->CheckChoiceCondition(bookId, 2, {"good", "rebel"});
}

void UIBookInfo::Show() {
    Host().SetActive(true);
}

// Also ends the isolation that IsolateOfferWindowToMainMenu began; Show does not bring it back.
void UIBookInfo::Hide() {
    Host().SetActive(false);
    concerns_->offers.SetIsolated(false);
}

// Stops the backdrop's waiting and the lines first, then removes both kinds of offers. concerns_
// stays set, so a call that comes in before the destructor still finds its objects.
void UIBookInfo::Destroy() {
    concerns_->backdrop.StopWaiting();
    concerns_->lines.Stop();
    DestroyHardOffersUI_IfNeeds();
    DestroyOffersUI();
}

// Switches off the direct children of the windows root and nothing more: the closing methods of
// the single windows, such as HideEndChapterWindow, are not run.
void UIBookInfo::HideAllWindows() {
    for (Node* window : concerns_->context.WindowsRoot.Children())
        window->SetActive(false);
}

// The lines are hidden only when the backdrop answers true; otherwise the line on show stays.
void UIBookInfo::ChangleLocation(const QString& locationId, bool intro) {
    if (concerns_->backdrop.ChangleLocation(locationId, intro))
        HideDialogueFragments();
}

// Leaves the skip to After, so the caller goes on while the backdrop may still be waiting.
void UIBookInfo::SkipChangeLocationWaitingWithDelay() {
    After(0.1, [this] { SkipChangeLocationWaiting(); });
}

// The line on show goes first, so it does not stand beside the divider. The action is moved on and
// belongs to the divider from then on.
void UIBookInfo::ShowSubchapterDivider(Action action) {
    HideDialogueFragments();
    concerns_->divider.Show(std::move(action));
}

void UIBookInfo::BuildWardrobe(const std::vector<WardrobeEntry>& entries) {
    HideDialogueFragments();
    concerns_->wardrobe.WardrobeShow(entries);
}

// DataC takes the change before DC is told to sync; the other way round, the sync would run ahead
// of the change.
void UIBookInfo::ChangeCurrencies(int diamonds, int keys) {
    GC.DataC->ChangeCurrencies(diamonds, keys, true);
    concerns_->context.DC.SyncCurrenciesValues();
}

// Removing before creating keeps a second call from leaving two sets of hard offers.
void UIBookInfo::CheckHardOffersUIAfterBookOpening() {
    DestroyHardOffersUI_IfNeeds();
    CreateHardOffersUI_IfNeeds();
}

// The rest only passes calls on.

void UIBookInfo::LockEscapeHandler() {
    // A plain flag and not a count: after two locks, a single unlock opens it again.
    concerns_->context.LockEscapeHandlerState = true;
}
void UIBookInfo::UnlockEscapeHandler() {
    concerns_->context.LockEscapeHandlerState = false;
}
bool UIBookInfo::GetLockEscapeHandlerState() const {
    return concerns_->context.LockEscapeHandlerState;
}
void UIBookInfo::ShowDialogueFragment(const QString& displayName, const AJMetaCharacterData& speaker,
                                      EChEmotion emotion, const QString& text, bool choice, Action onShown) {
    // The braces fill one record by position, so a change in the order of its fields must be
    // matched here. An onShown that the caller left out goes along as an empty action.
    concerns_->lines.ShowDialogueFragment({displayName, speaker, emotion, text, choice, std::move(onShown)});
}
bool UIBookInfo::CheckFinalizationBuildingDialogFrag() {
    return concerns_->lines.CheckFinalizationBuildingDialogFrag();
}
void UIBookInfo::HideDialogueFragments() {
    concerns_->lines.HideDialogueFragments();
}
void UIBookInfo::SetNextDFragKarmaNotice() {
    concerns_->lines.SetNextDFragKarmaNotice();
}
// Reached from a pointer release, from the delayed call and directly from outside. Only the first
// of these asks beforehand whether the backdrop is paused.
void UIBookInfo::SkipChangeLocationWaiting() {
    concerns_->backdrop.SkipChangeLocationWaiting();
}
void UIBookInfo::HideSubchapterDivider() {
    concerns_->divider.Hide();
}
// Hands on the caller's share of the choice, which can thus outlive the caller's own pointer;
// being const, it cannot be changed through this one.
void UIBookInfo::BuildDialogEntries(std::shared_ptr<const DialogChoice> choice) {
    concerns_->choices.BuildDialogEntries(std::move(choice));
}
void UIBookInfo::ClearDialogEntries() {
    concerns_->choices.ClearDialogEntries();
}
void UIBookInfo::UpdateTimer(int seconds) {
    concerns_->choices.UpdateTimer(seconds);
}
void UIBookInfo::SetCurrenciesValue(const std::vector<int>& values) {
    concerns_->topBar.SetCurrenciesValue(values);
}
void UIBookInfo::UpdateKarmaState() {
    concerns_->topBar.UpdateKarmaState();
}
void UIBookInfo::ShowIncreaseResourcesBlock(int resourceIndex, int change) {
    concerns_->notices.ShowIncreaseResourcesBlock(resourceIndex, change);
}
void UIBookInfo::ShowNotification(const QString& text) {
    concerns_->notices.ShowNotification(text);
}
void UIBookInfo::HideNotification() {
    concerns_->notices.HideNotification();
}
// Sets the same switch that HideConsequencesBlock clears, so repeated calls do not add up.
void UIBookInfo::ShowConsequencesBlock() {
    concerns_->notices.SetConsequencesShown(true);
}
void UIBookInfo::HideConsequencesBlock() {
    concerns_->notices.SetConsequencesShown(false);
}
void UIBookInfo::InitIntroMode() {
    concerns_->intro.InitIntroMode();
}
void UIBookInfo::ShowChooseYourLook(ChooseLookModeE mode) {
    concerns_->intro.ShowChooseYourLook(mode);
}
void UIBookInfo::SetCustmizationChoices(int hair, int clothes, int race, int gender) {
    concerns_->intro.SetCustmizationChoices(hair, clothes, race, gender);
}
// Changes only the visibility; new entries come in through BuildWardrobe.
void UIBookInfo::WardrobeClose() {
    WardrobeSetVisibility(false);
}
void UIBookInfo::WardrobeSetVisibility(bool visible) {
    concerns_->wardrobe.SetVisibility(visible);
}
void UIBookInfo::ShowEndChapterWindow(bool endOfBook, bool reopen) {
    concerns_->chapterEnd.ShowEndChapterWindow(endOfBook, reopen);
}
void UIBookInfo::HideEndChapterWindow() {
    concerns_->chapterEnd.HideEndChapterWindow();
}
void UIBookInfo::ShowBuyPremiumWindow(bool diamond, int id, int needValue) {
    concerns_->buy.ShowBuyPremiumWindow(diamond, id, needValue);
}
void UIBookInfo::HideBuyPremiumWindow(bool cancel) {
    concerns_->buy.HideBuyPremiumWindow(cancel);
}
void UIBookInfo::SuccessPurchaseHandler(bool diamonds, int count) {
    concerns_->buy.SuccessPurchaseHandler(diamonds, count);
}
void UIBookInfo::FailedPurchaseHandler() {
    concerns_->buy.FailedPurchaseHandler();
}
void UIBookInfo::GenerateUIForOffers(const QString& offerId, bool isNew) {
    concerns_->offers.GenerateUIForOffers(offerId, isNew);
}
void UIBookInfo::OpenOfferWindow() {
    concerns_->offers.OpenOfferWindow();
}
void UIBookInfo::CloseOfferWindow() {
    concerns_->offers.CloseOfferWindow();
}
bool UIBookInfo::IsOfferWindowShowed() const {
    return concerns_->offers.IsOfferWindowShowed();
}
void UIBookInfo::SetOpenOfferBtnVisibility(bool visible) {
    concerns_->offers.SetOpenOfferBtnVisibility(visible);
}
// Leaves the hard offers alone, which have a removal of their own; Destroy calls both.
void UIBookInfo::DestroyOffersUI() {
    concerns_->offers.DestroyOffersUI();
}
void UIBookInfo::CheckDelayedOfferRoutines() {
    concerns_->offers.CheckDelayedOfferRoutines();
}
// Stays in force until Hide lifts it, as no other method here does.
void UIBookInfo::IsolateOfferWindowToMainMenu() {
    concerns_->offers.SetIsolated(true);
}
void UIBookInfo::CreateHardOffersUI_IfNeeds() {
    concerns_->offers.CreateHardOffersUI_IfNeeds();
}
void UIBookInfo::DestroyHardOffersUI_IfNeeds() {
    concerns_->offers.DestroyHardOffersUI_IfNeeds();
}

} // namespace fablewick
