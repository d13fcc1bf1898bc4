// The book controller's own work: opening and closing a book, and the reader's tap.

#include "story/BookController.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/analytics/EngagementController.h"
#include "core/log/OwnDebug.h"
#include "core/net/ExternalController.h"
#include "core/net/ServerManager.h"
#include "core/sound/SoundC.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/MenuUIController.h"
#include "menu/calendar/CalendarController.h"
#include "menu/dates/DatingsController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/Platform.h"
#include "reader/UIBookInfo.h"
#include "story/packages/BundlesController.h"
#include "story/reading/Reading.h"

namespace fablewick {

// The public FlowPlayer and UIC point into reading_, which is never replaced, so both are valid
// from construction on and must not be deleted by callers.
BookController::BookController(GameController& gc) : GC(gc), reading_(std::make_unique<Reading>(gc, *this)) {
    FlowPlayer = &reading_->flow;
    UIC = &reading_->ui;
}

// Defined here because the header only declares Reading, and destroying the unique_ptr needs the
// complete type.
BookController::~BookController() = default;

void BookController::Init() {
    // BC stays null until this runs, and PrepareWalk and the chapter entry points read through it,
    // so Init must come before the first opening.
    BC = GC.BundlesC;
    UIC->Init(this);
    connect(&GC.platform.stage, &Stage::keyReleased, this, [this](int key) {
        if (key == Qt::Key_I && GC.BuildForTesters() && AutoReader().isActive() && IsOpeningRightNow &&
            reading_->snapshots.IsWalking())
            AutoReader().FinishChapter();
    });
}

void BookController::Update(float deltaTime) {
    // While the automatic reader is active, neither a choice's countdown nor the chapter's time
    // moves on.
    if (!IsOpeningRightNow || AutoReader().isActive())
        return;
    reading_->choices.CountDown(deltaTime);
    reading_->chapters.NoteTime(deltaTime);
}

void BookController::OpenBook(const QString& id, bool continueChapter) {
    // Worked out before BookID is overwritten, since OpeningMode compares the new id with the old
    // one.
    const BCOpeningModeE mode = OpeningMode(id, continueChapter);
    BookID = id;
    if (InvisibleBookMode)
        return OpenInvisibly(mode);

    GC.DataC->AddThisBookToRecent(BookID);
    // Has to precede the next line: it reads WasOpenedInThisSession as earlier openings left it.
    ReportOpening();
    WasOpenedInThisSession = IsOpeningRightNow = true;
    const SettingsData& settings = GC.DataC->Data.Settings;
    UpdateSoundStatesFromSettings(settings.SoundIsEnable, settings.MusicIsEnable);
    GC.CheckMeasureConsent();

    // The exchange uses the request up, so a delayed offer is shown for one opening only. The
    // invisible path has returned by now and reads DelayedOfferMode itself.
    const bool showOffer =
        std::exchange(DelayedOfferMode, DelayedOpenOfferModeE::None) != DelayedOpenOfferModeE::None;
    if (mode == BCOpeningModeE::Continue) {
        ContinueSoundsAndMusic();
        GetBookUIC()->Show();
        if (showOffer)
            GetBookUIC()->OpenOfferWindow();
    } else {
        // On false the book is already closed and forgotten, so the offer and reward steps below
        // must not run.
        if (!OpenAtSavedPoint(mode))
            return;
        Recovery().CheckRewardAfterSolving();
        reading_->offers.CheckOfferExistence(showOffer);
    }
    GetBookUIC()->CheckHardOffersUIAfterBookOpening();
    if (GC.SeparateVersion_WithoutTicketsMode)
        EndCurrentChapter();
}

// After ClearLastBook the id is empty, so even the same book counts as another one and is built
// again. For an unchanged id, Continue needs the caller's wish, a current record and no chapter
// waiting to be initialized; if one of them is lacking, the result is NewChapter.
BCOpeningModeE BookController::OpeningMode(const QString& id, bool continueChapter) const {
    if (BookID.isEmpty() || BookID != id)
        return BCOpeningModeE::FirstLaunchOrAnotherBook;
    const Snapshots& place = reading_->snapshots;
    // The order matters: LoadData is dereferenced only once the record is known to be current.
    const bool asItWasLeft = place.IsRecordCurrent() && !place.LoadData->NeedToInitializeNewChapter;
    return continueChapter && asItWasLeft ? BCOpeningModeE::Continue : BCOpeningModeE::NewChapter;
}

void BookController::OpenInvisibly(BCOpeningModeE mode) {
    reading_->Forget();
    reading_->offers.Dismiss();
    UpdateSoundStatesFromSettings(false, false);
    GC.MenuUI->VisibleLightLoading(false);
    // NewChapter means the same book as last time, so its screen only has to be shown. The other
    // two modes build it, Continue included, unlike in OpenBook.
    if (mode == BCOpeningModeE::NewChapter)
        GetBookUIC()->Show();
    else if (const Status built = UIC->BuildUI(BookID); !built)
        return Recovery().GiveUp(built.Message());

    // The request is only read here; CloseOfferDuringInvisibleMode resets it. That method also
    // clears InvisibleBookMode, which is why the flag is tested again afterwards.
    reading_->offers.CheckOfferExistence(DelayedOfferMode != DelayedOpenOfferModeE::None);
    // An offer that ran out while the book was loading leaves nothing to show.
    if (InvisibleBookMode && GetBookUIC()->IsOfferWindowShowed())
        GetBookUIC()->IsolateOfferWindowToMainMenu();
    else
        CloseOfferDuringInvisibleMode();
}

void BookController::ReportOpening() {
    const SaveLoadData& state = GC.DataC->Data;
    // The flag set by CloseBook is cleared by this test even if the same story is reopened and no
    // event goes out. Before the session's first opening the exchange is not reached, and the flag
    // stays.
    if (WasOpenedInThisSession && std::exchange(WasClosedInTheChapterMiddleLastTime, false) &&
        state.Stats.LastOpenedStoryID != BookID)
        GC.AnalyticsC->SendLeftBookEvent(EPlayerLeftBookType::PlayerChangedStoryInTheMOC, state.Stats,
                                         BookID);
    // Despite its name, IsTutorialActive holds a book's id; opening a different book breaks the
    // tutorial off.
    if (!state.IsTutorialActive.isEmpty() && state.IsTutorialActive != BookID)
        GC.AnalyticsC->BreakTutorial();
}

bool BookController::OpenAtSavedPoint(BCOpeningModeE mode) {
    if (const Status prepared = PrepareWalk(mode); !prepared) {
        Recovery().GiveUp(prepared.Message());
        return false;
    }
    // Taken only after PrepareWalk, because a first opening has no screen until the UI is built.
    UIBookInfo& screen = *GetBookUIC();
    bool resumed = false;
    reading_->Advance([&] {
        // Read and cleared in one go, so the chapter is initialized once. ResumeFrom gets the old
        // value.
        const bool newChapter = std::exchange(GetBookLoadData()->NeedToInitializeNewChapter, false);
        // Without a resume point the story has not begun: the reader chooses a look first, and
        // FinishIntroMode starts the chapter later.
        if (const auto resume = GetLastPointSnapshot()) {
            resumed = true;
            return ResumeFrom(*resume, newChapter);
        }
        ShowSavedLook();
        screen.InitIntroMode();
        screen.ShowChooseYourLook(ChooseLookModeE::Gender);
    });
    // The step may have failed and set off a recovery, whose Abandon forgets the reading. There is
    // then no place left to go on from.
    if (!reading_->snapshots.IsAttached())
        return false;
    // Whatever the first line did to the story's variables, the saved look decides.
    if (resumed)
        ShowSavedLook();
    return true;
}

void BookController::ShowSavedLook() {
    const auto book = GetBookLoadData();
    GetBookUIC()->SetCustmizationChoices(book->PlayerHairChoice, book->PlayerClothesChoice,
                                         book->PlayerRaceChoice, book->PlayerGenderChoice);
}

// Drops the previous reading before loading the new content: the base file first, then the
// chapter's objects. A failure returns before the snapshots are attached, and OpenAtSavedPoint
// hands its message to the recovery.
Status BookController::PrepareWalk(BCOpeningModeE mode) {
    reading_->Forget();
    reading_->offers.Dismiss();
    Status ready = FlowPlayer->Init(BC->GetBaseJSONFile(), GC.DataC->GetSafeCurrencies());
    if (ready)
        ready = FlowPlayer->LoadChapterObjects(BC->GetChapterFlowJSONFile());
    if (!ready)
        return ready;
    // Only the standard screen has a karma meter, and only a meter limits karma.
    const AJLinkerMeta& meta = BC->Meta;
    if (BC->IsUIStandartized() && !meta.KarmaCurrency.isEmpty() && meta.KarmaCurrency != u"-")
        FlowPlayer->LimitKarma(CurrencyVariable(meta.KarmaCurrency), meta.KarmaTopLimit);

    reading_->chapters.Open();
    if (mode == BCOpeningModeE::NewChapter && GC.AnalyticsC->IsWaitingForPlayerEnterChapter())
        GC.AnalyticsC->SendMCSPlayerEnterChapter(BookID, GetCurrentChapterN());
    reading_->snapshots.Attach(BookID);
    // OpenBook deals with Continue itself, so this is the case of a first or different book, whose
    // screen must be built.
    if (mode != BCOpeningModeE::NewChapter)
        return UIC->BuildUI(BookID);
    GetBookUIC()->Show();
    return {};
}

// The snapshot comes by value, so stepping back a chapter alters a copy and not the saved one:
// index 3 becomes 2, and 0 stays 0.
void BookController::ResumeFrom(StorySnapshot snapshot, bool newChapter) {
    // That mode shows the end of the chapter before once more.
    if (GC.SeparateVersion_WithoutTicketsMode)
        snapshot.CurrentChapterIndex = std::max(snapshot.CurrentChapterIndex - 1, 0);
    reading_->snapshots.LoadSnapshot(snapshot);
    // The snapshot's variables hold a gender too, and the saved look decides.
    ShowSavedLook();
    AutoReader().StartReading();
    // A new chapter ignores the snapshot's saved object and starts from the entry point of the
    // index, lowered or not; otherwise reading resumes at the very object that was saved.
    if (newChapter)
        reading_->dispatch.StartChapterAt(BC->GetChapterEntryPoint(snapshot.CurrentChapterIndex));
    else
        reading_->dispatch.ResumeAt(snapshot.EntryObjectID);
}

void BookController::FinishIntroMode() {
    Reading& reading = *reading_;
    // Once the walk has begun, a repeated call does nothing, so the chapter cannot be started
    // twice.
    if (!reading.snapshots.IsAttached() || reading.snapshots.IsWalking())
        return;
    reading.Advance([&] {
        // Currencies bought before there was a resume point have been waiting; they are applied
        // before the story's first object runs.
        reading.offers.ApplyWaitingCurrencies();
        AutoReader().StartReading();
        reading.dispatch.StartChapterAt(GetEntryPoint());
        // The container's own snapshot is better: a restart from this one would repeat the opening
        // instructions.
        if (!reading.snapshots.HasOfThisChapter(ESnapshotType::LastChapterStart))
            reading.snapshots.SaveSnapshot(ESnapshotType::LastChapterStart);
    });
}

void BookController::Continue() {
    Reading& reading = *reading_;
    // A shown choice, the wardrobe or a divider has its own way forward, so a tap must not advance
    // the story past it.
    const bool waitsForOther = reading.choices.CurrentChoice || reading.wardrobe.IsActive() ||
                               reading.dispatch.IsWaitingForDivider();
    if (!reading.snapshots.IsWalking() || reading.chapters.HasEnded() || waitsForOther)
        return;

    SoundC::Play(GameSoundE::B_PhraseClick);
    // If the phrase is still being built, the tap is spent on completing it, and the story moves
    // with the next one.
    if (!AutoReader().isActive() && GetBookUIC()->CheckFinalizationBuildingDialogFrag())
        return;
    // With no branch or a single one there is nothing to choose, and branch 0 is played. From two
    // on, the reader gets a choice.
    if (reading.dispatch.Branches().size() <= 1)
        return reading.Advance([this] { FlowPlayer->Play(0); });
    OwnDebug::Log("!!! build _choice");
    reading.choices.GenerateChoice();
}

// BookID and the reading survive the closing, which lets OpenBook continue the same book;
// ClearLastBook is what rules that out.
void BookController::CloseBook(bool forced) {
    // First, or the calendar would take the book for open and come back to it.
    IsOpeningRightNow = false;
    if (forced && GC.CalendarC)
        GC.CalendarC->ActivateIfItIsnt();
    // Only leaving for home in a paid chapter counts as leaving in the middle. ReportOpening uses
    // the flag at the next opening.
    if (forced && GetBookLoadData() && GetBookLoadData()->WasCurrentChapterPaid)
        WasClosedInTheChapterMiddleLastTime = true;
    if (UIBookInfo* screen = GetBookUIC()) {
        screen->CheckDelayedOfferRoutines();
        screen->Hide();
    }
    PauseSoundsAndMusic();
    if (forced)
        GC.MenuUI->OpenMainScreen(true);
}

void BookController::ClearLastBook() {
    BookID.clear();
    reading_->Forget();
}

// News about another book's offer is ignored. In invisible mode the book was opened for the offer
// alone, so it is closed too.
void BookController::DeactivateActiveOffer(const QString& bookId) {
    if (bookId != BookID)
        return;
    InvisibleBookMode ? CloseOfferDuringInvisibleMode() : reading_->offers.Dismiss();
}

void BookController::CloseOfferDuringInvisibleMode() {
    reading_->offers.Dismiss();
    CloseBook(false);
    ClearLastBook();
    InvisibleBookMode = WasOpenedInThisSession = false;
    DelayedOfferMode = DelayedOpenOfferModeE::None;
}

void BookController::RestartAStory() {
    // A copy, because ClearLastBook empties BookID before the id is used for the last time.
    const QString id = BookID;
    if (id.isEmpty())
        return;
    SaveLoadSystem& saves = *GC.DataC;
    // Removal and replacement share one save. The paid mark is read before the old record goes,
    // and a fresh record is stored only when that mark is set; otherwise the book is left without
    // one.
    saves.SaveTogether([&] {
        const auto fresh = std::make_shared<BookLoadData>(id);
        fresh->DiamondsWerePaid = saves.GetBookData(id)->DiamondsWerePaid;
        saves.RemoveBookData(id);
        if (fresh->DiamondsWerePaid)
            saves.SetBookData(id, fresh);
    });
    CloseBook(true);
    ClearLastBook();
    // A dating story starts from its own page, which opens the window before reading out of sight.
    if (const auto book = GC.ServerM->getBookInfoByID(id); book && book->IsItDating)
        GC.DatesC->OpenDatePage(id);
    else
        GC.MenuUI->PreBookUI->Open(id, false);
}

void BookController::StartNewGameHandler() {
    GC.DataC->Initialized = false; // No later save may bring the state back.
    GC.platform.preferences->DeleteAll();
    // A failed wipe is logged and the reload still takes place.
    if (const Status wiped = GC.platform.preferences->Save(); !wiped)
        OwnDebug::LogError(wiped.Message());
    GC.platform.device.Reload();
}

void BookController::OpenShop(bool diamonds) {
    const auto online = [this, diamonds] {
        // Not forced, because the next line opens the main screen itself, with its own argument.
        CloseBook(false);
        GC.MenuUI->OpenMainScreen(false);
        GC.MenuUI->OpenShopScreenFromStory(diamonds);
    };
    const auto offline = [this] {
        GC.MenuUI->OpenInformationWindow(Localiz::G("NeedInternetForThisActionText"));
    };
    GC.ExternalC->LightCheckInternetWrapper(Bind(this, online), Bind(this, offline), true);
}

void BookController::OpenVIP() {
    GC.MenuUI->VIPUI->Open(EVIPWindowReferer::EndChapterWindow);
}

// True only if the engagement controller exists and its book is the one opened last.
bool BookController::IsFDPActive() const {
    return GC.EngagementC && GC.EngagementC->IsFDPActive() && GC.EngagementC->GetFDPBook() == BookID;
}

} // namespace fablewick
