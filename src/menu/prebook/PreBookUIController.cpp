/*
 * Takes the player from a chosen book to its open chapter. A handler checks the internet, takes
 * diamonds or a key if they are due, may show a sponsor's video, and then LoadBook loads the
 * book's packages, the chapter's packages and opens the book. These steps run through callbacks
 * and share CurrentBook, so it must stay the same while they run. WaitingState guards the internet
 * check, and loadsStarted_ and openAt_ guard the opening. The invisible mode uses the same road to
 * show an offer, without payment.
 */
#include "menu/prebook/PreBookUIController.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/net/ExternalController.h"
#include "core/net/ServerManager.h"
#include "core/sound/SoundC.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/ads/AdController.h"
#include "economy/ads/SponsorScreenUIC.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "economy/shop/ShopInfo.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/MenuUIController.h"
#include "menu/main/BookFacts.h"
#include "menu/prebook/PreBookWindow.h"
#include "platform/Platform.h"
#include "story/AIReader.h"
#include "story/BookController.h"
#include "story/packages/BundlesController.h"

namespace fablewick {

void PreBookUIController::Adapt(float ratio) {
    // A ratio of 0.8 shrinks the window to 0.8, while 1.2 leaves it at full size.
    RootGO.Part("Window").SetScale(std::min(ratio, 1.f));
}

void PreBookUIController::Open(const QString& bookId, bool hideMode, bool languageTold) {
    // A check still running from before finds this false and does not start its action.
    WaitingState = false;
    languageTold_ = languageTold;
    CurrentBook = LastOpenedBook = bookId;
    // A book that a reload of the catalogue took away leaves no window behind for the back key.
    const auto book = GC.ServerM->getBookInfoByID(bookId);
    OpenedState = book != nullptr;
    if (!book)
        return;
    // The window is filled even when it stays hidden, because the chosen button decides about the
    // key offer below.
    const PreBookButton button = FillPreBookWindow(RootGO, *book, GC);
    if (!hideMode)
        RootGO.Show();
    if (button == PreBookButton::ChapterForKey && GC.DataC->Keys <= 0)
        GC.HO_ModuleC->Purchase_NotEnoughCurrency();
}

void PreBookUIController::Close() {
    SoundC::Play(GameSoundE::M_CloseOrReturnClick);
    CloseByCode();
}

void PreBookUIController::CloseByCode() {
    // CurrentBook is kept on purpose: LoadBook closes the window first and then loads that book.
    OpenedState = false;
    WaitingState = false;
    RootGO.Hide();
}

void PreBookUIController::Reload() {
    CloseByCode();
    // The default arguments apply, so the window is shown and any earlier word about the language
    // is forgotten.
    Open(CurrentBook);
}

void PreBookUIController::CheckInternetThen(Action onSuccess) {
    // The exchange sets the flag and returns its old value, so a second press during a check is
    // skipped instead of starting or paying twice.
    if (std::exchange(WaitingState, true))
        return OwnDebug::Log("SKIP");
    const auto connected = [this, onSuccess] {
        // Closing the window during the check calls the start off.
        if (std::exchange(WaitingState, false))
            onSuccess();
    };
    GC.ExternalC->LightCheckInternetWrapper(
        connected, [this] { ReportOffline(); }, true);
}

void PreBookUIController::ReportOffline() {
    WaitingState = false;
    // A hidden Open has set this to true with no window on screen, so it is read back from the
    // window itself.
    OpenedState = RootGO.IsOpen();
    // Without this, the offer meant for the failed start would appear at the next book that opens.
    GC.BookC->SetDelayedOfferMode(DelayedOpenOfferModeE::None);
    GC.MenuUI->OpenInformationWindow(Localiz::G("NeedInternetForThisActionText"));
}

void PreBookUIController::NoteLanguageTold() {
    // The window says it wherever it applies, and a button of it is what started the road.
    languageTold_ = languageTold_ || RootGO.IsOpen();
}

void PreBookUIController::PlayHandler() {
    NoteLanguageTold();
    CheckInternetThen([this] { LoadNextChapter(false); });
}

void PreBookUIController::ContinueHandler(bool withoutInternetCheck) {
    if (withoutInternetCheck)
        return LoadBook(true);
    CheckInternetThen([this] { LoadBook(true); });
}

void PreBookUIController::RestartBook() {
    NoteLanguageTold();
    // Progress is dropped after the connection is confirmed, so a press while offline loses
    // nothing.
    CheckInternetThen([this] {
        ForgetProgress();
        LoadNextChapter(false);
    });
}

void PreBookUIController::ForgetProgress() {
    SaveLoadSystem& data = *GC.DataC;
    data.SaveTogether([&] {
        // Read before the removal, which takes the mark away with the rest of the book's data.
        const bool unlocked = data.GetBookData(CurrentBook)->DiamondsWerePaid;
        data.RemoveBookData(CurrentBook);
        if (unlocked)
            MarkUnlocked();
    });
    if (GC.BookC->BookID == CurrentBook)
        GC.BookC->ClearLastBook();
}

void PreBookUIController::MarkUnlocked() {
    const auto saved = GC.DataC->GetBookData(CurrentBook);
    saved->DiamondsWerePaid = true;
    GC.DataC->SetBookData(CurrentBook, saved);
}

void PreBookUIController::UnlockForDiamondsHandler() {
    NoteLanguageTold();
    CheckInternetThen([this] { UnlockAndStart(); });
}

void PreBookUIController::UnlockAndStart() {
    SaveLoadSystem& data = *GC.DataC;
    const auto book = GC.ServerM->getBookInfoByID(CurrentBook);
    const auto saved = data.GetBookData(CurrentBook);
    // For a book of 50 diamonds the price is 50 until it is unlocked and 0 afterwards. It is also
    // 0 for a book that is not unlocked with diamonds.
    const int price =
        book && book->UnlockingForDiamonds && !saved->DiamondsWerePaid ? book->DiamondsForUnlock : 0;
    if (data.Diamonds < price)
        return OfferShop("IsntEnoughDiamondsText", true);

    data.SaveTogether([&] {
        // A finished book starts over. ForgetProgress carries a paid unlock across, so reading it
        // again costs nothing.
        if (saved->Finished)
            ForgetProgress();
        // The deduction and the mark belong in the same SaveTogether, so that neither is stored
        // without the other.
        if (price > 0) {
            data.ChangeCurrencies(-price, 0, true);
            MarkUnlocked();
        }
    });
    // No key is taken on top of the diamonds, because a book that is unlocked with diamonds counts
    // as free there.
    LoadNextChapter(false);
}

void PreBookUIController::OfferShop(const QString& textKey, bool diamonds) {
    GC.MenuUI->OpenInformationWindow(Localiz::G(textKey), Localiz::G("IsntEnoughKeysWindowButton"),
                                     [this, diamonds] {
                                         CloseByCode();
                                         GC.MenuUI->OpenShopScreen(diamonds);
                                     });
}

void PreBookUIController::GetAccessHandler() {
    GC.MenuUI->VIPUI->Open(EVIPWindowReferer::GetAccessButton);
}

bool PreBookUIController::IsFDPActive(const QString& bookId) const {
    return IsDayPassOn(bookId, GC);
}

void PreBookUIController::LoadNextChapter(bool alreadyPaid) {
    // An opening just for an offer takes no key and does not mark the chapter as paid.
    if (GC.BookC->IsInvisibleModeActive())
        return LoadBook(false);

    SaveLoadSystem& data = *GC.DataC;
    const bool firstChapter = data.GetCurrentChapterInBook(CurrentBook) == 0;
    if (firstChapter)
        WarnAboutLanguage();
    const auto book = GC.ServerM->getBookInfoByID(CurrentBook);
    // A key is spared for a chapter paid by other means, the first chapter, a book unlocked with
    // diamonds and an active day pass. Otherwise one key is taken below.
    const bool free =
        alreadyPaid || firstChapter || (book && book->UnlockingForDiamonds) || IsFDPActive(CurrentBook);
    if (!free && data.Keys <= 0)
        return OfferShop("IsntEnoughKeysText", false);

    data.SaveTogether([&] {
        if (!free)
            data.ChangeCurrencies(0, -1, true);
        const auto saved = data.GetBookData(CurrentBook);
        // Set for free chapters too. OpenOfferWindowFromSlider reads it to tell a chapter already
        // begun from one still to be paid for.
        saved->WasCurrentChapterPaid = true;
        saved->NeedToInitializeNewChapter = true;
        data.SetBookData(CurrentBook, saved);
    });
    LoadAfterSponsor(firstChapter);
}

void PreBookUIController::WarnAboutLanguage() {
    // The exchange comes first in the condition so that the flag is used up even when no warning
    // is due. It then silences one start and not a later one.
    if (!std::exchange(languageTold_, false) && IsUntranslatedForPlayer(CurrentBook, GC))
        GC.MenuUI->OpenInformationWindow(Localiz::G("UnvailableLanguageForBook"));
}

void PreBookUIController::LoadAfterSponsor(bool firstChapter) {
    if (!GC.Shop->GetVIPSubscriptionState() && !firstChapter && !GC.BookC->AutoReader().isActive()) {
        // The automatic continuing mode spares one video and is then switched off below, so the
        // next chapter may show one again.
        if (GC.AdControl->CheckAnyVideo() && !GC.SeparateVersion_AutoContinuingMode) {
            GC.BookC->SwitchSoundsStateBecauseOfAd(false);
            return GC.MenuUI->SponsorUI->Launch([this] { LoadBook(false); });
        }
        GC.SeparateVersion_AutoContinuingMode = false;
    }
    LoadBook(false);
}

void PreBookUIController::LoadBook(bool continueChapter, float delay) {
    CloseByCode();
    // Counted for OpenBookNow, which compares the number before and after opening the book.
    ++loadsStarted_;
    SoundC::Play(GameSoundE::M_LaunchStoryClick);
    MenuUIController& menu = *GC.MenuUI;
    if (GC.BookC->IsInvisibleModeActive()) {
        menu.VisibleLightLoading(true);
    } else {
        menu.HideMainScreen();
        menu.ShowLoadingScreen(CurrentBook);
        menu.SetLoadinScreenProgress(0);
    }
    // The packages load while the book is shown; it opens once the wait is over.
    opening_.Stop();
    // The delay runs alongside the loading. With a delay of 2 seconds, a load of 1.5 leaves 0.5 to
    // wait, and a load of 3 opens the book at once.
    openAt_ = GC.platform.loop.Time() + delay;
    LoadBookPackages(continueChapter);
}

void PreBookUIController::LoadBookPackages(bool continueChapter) {
    // The chapter's packages are asked for after the book's have arrived. The book fills the bar
    // from 0 to 60 and the chapter from 60 to 100, so half of the chapter shows 80.
    GC.BundlesC->LoadBook(
        CurrentBook, continueChapter, [this, continueChapter](bool) { LoadChapterPackages(continueChapter); },
        [this](float progress) { ShowProgress(60 * progress); },
        [this](const QString& error) { DownloadErrorHandler(error); });
}

void PreBookUIController::LoadChapterPackages(bool continueChapter) {
    // Neither an offer nor a keyless replay may fetch a chapter that was not paid for.
    const bool keyless = GC.SeparateVersion_WithoutTicketsMode;
    int chapter = GC.BookC->GetActualChapterN(CurrentBook);
    // Steps back to the chapter before: 4 becomes 3, while 1 stays 1, as there is none before it.
    if (GC.BookC->IsInvisibleModeActive() || keyless)
        chapter = std::max(chapter - 1, 1);
    const bool continuing = continueChapter && !keyless;
    GC.BundlesC->LoadChapter(
        chapter, continuing, [this, continuing](bool) { OpenLoadedBook(continuing); },
        [this](float progress) { ShowProgress(60 + 40 * progress); },
        [this](const QString& error) { DownloadErrorHandler(error); });
}

void PreBookUIController::OpenLoadedBook(bool continueChapter) {
    if (const double wait = openAt_ - GC.platform.loop.Time(); wait > 0) {
        opening_ = After(wait, [this, continueChapter] { OpenBookNow(continueChapter); });
        return;
    }
    OpenBookNow(continueChapter);
}

void PreBookUIController::OpenBookNow(bool continueChapter) {
    // If this is 3 and the counter is 4 after OpenBook, a new load began inside that call and the
    // loading screen stays for it.
    const int load = loadsStarted_;
    if (GC.BookC->IsInvisibleModeActive())
        GC.MenuUI->VisibleLightLoading(false);
    GC.BookC->OpenBook(CurrentBook, continueChapter);
    // A book that does not open may start its load again, and that load needs the screen.
    if (load == loadsStarted_)
        GC.MenuUI->HideLoadingScreen();
}

void PreBookUIController::ShowProgress(float percent) {
    GC.MenuUI->SetLoadinScreenProgress(int(std::ceil(percent)));
}

void PreBookUIController::DownloadErrorHandler(const QString& error) {
    GC.MenuUI->VisibleLightLoading(false);
    // Runs when the error window calls back. It clears the half-loaded book and both offer modes,
    // so the next start from the main screen is an ordinary one.
    GC.MenuUI->OpenDowloadBundleError(error, [this] {
        GC.BundlesC->UnloadAllPackages();
        GC.BookC->ClearLastBook();
        GC.MenuUI->HideLoadingScreen();
        GC.MenuUI->OpenMainScreen(false);
        GC.BookC->SetDelayedOfferMode(DelayedOpenOfferModeE::None);
        GC.BookC->SetInvisibleModeState(false);
    });
}

void PreBookUIController::OpenOfferWindowFromSlider(const QString& bookId) {
    const auto openForOffer = [this, bookId] {
        GC.BookC->SetDelayedOfferMode(DelayedOpenOfferModeE::ShowOfferWindowAfterBookOpening);
        Open(bookId, true);
    };
    if (GC.DataC->GetBookData(bookId)->WasCurrentChapterPaid) {
        // Open resets WaitingState, so it must come before ContinueHandler starts its check. The
        // other way round it would call that check off.
        openForOffer();
        return ContinueHandler(false);
    }
    CheckInternetThen([this, openForOffer] {
        // Switched on after the check succeeds, so a failed one leaves the mode off. It must be on
        // before LoadNextChapter, which would otherwise ask for a key.
        GC.BookC->SetInvisibleModeState(true);
        openForOffer();
        LoadNextChapter(false);
    });
}

} // namespace fablewick
