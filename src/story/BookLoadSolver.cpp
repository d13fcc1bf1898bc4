/*
 * Handles a book that cannot be read on. Activate rewinds the saved progress, closes the book and
 * reopens it through the pre-book screen, while GiveUp closes it and reports the error. A
 * remembered book id and the time of the last recovery keep a failing book from being recovered in
 * a loop. After a successful reopening, BookController calls CheckRewardAfterSolving, which may
 * lead to a gift.
 */
#include "story/BookLoadSolver.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/shop/ShopInfo.h"
#include "menu/MenuUIController.h"
#include "menu/prebook/PreBookUIController.h"
#include "platform/Platform.h"
#include "platform/base/Log.h"
#include "story/BookController.h"
#include "story/model/RecoveryPoint.h"

namespace fablewick {
namespace {

constexpr double SecondsBetweenRecoveries = 10;
constexpr int RewardDiamonds = 50;
constexpr int RewardKeys = 5;

} // namespace

void BookLoadSolver::Activate(const QString& bookId, const LoadBookException& failure) {
    if (!GC.BookC->IsOpeningRightNow)
        return;
    const QString id = bookId; // NOLINT(performance-unnecessary-copy-initialization): the caller's may go
    const double now = GC.platform.loop.Time();
    const auto info = GC.ServerM->getBookInfoByID(id);
    // Gives up on an unknown book, on one that has shown no line since its last recovery, and
    // within 10 seconds of the last recovery of any book: after one at 100, a failure at 107 gives
    // up.
    if (!info || bookYetToShowALine_ == id ||
        (LastRecoveringTime && now - *LastRecoveringTime < SecondsBetweenRecoveries))
        return GiveUp(failure.Message);

    OwnDebug::LogError(failure.Message);
    LastRecoveringTime = now;
    RecoveringWasActivated = true;
    bookYetToShowALine_ = id;
    GC.MenuUI->OpenInformationWindow(Localiz::G("StoryRecoveringIntroWindowText"),
                                     Localiz::G("StoryRecoveringIntroWindowButton"));

    const auto book = GC.DataC->GetBookData(id);
    const int available = info->Profile.GetAvailableChaptersCount(GC.Shop->GetVIPSubscriptionState());
    // The rewind itself happens inside this logging call, so the line cannot be dropped as mere
    // output; the next one stores the result.
    Log::Info(Format("!!_max_index {0}", RewindToSafeChapter(*book, failure.Type, available)));
    GC.DataC->SetBookData(id, book);
    Abandon();

    // Packages that are already open arrive within the call, which must not happen under the failed step.
    GC.platform.loop.Post(this, [this, id] {
        GC.MenuUI->PreBookUI->Open(id, false);
        GC.MenuUI->PreBookUI->LoadNextChapter(true);
    });
    if (GC.DataC->Data.Stats.BookLoadSolverExistAtFirstInstall)
        GC.AnalyticsC->SendBookLoadSolverEvent(failure);
}

void BookLoadSolver::GiveUp(const QString& error) {
    OwnDebug::LogError(error);
    // Forgetting the id lets a later opening of this book try a recovery again.
    bookYetToShowALine_.clear();
    Abandon();
    GC.MenuUI->PreBookUI->DownloadErrorHandler(error);
}

void BookLoadSolver::Abandon() {
    GC.BookC->CloseBook(false);
    GC.BookC->ClearLastBook();
}

void BookLoadSolver::CheckRewardAfterSolving() {
    // The exchange clears the flag even when no reward is due, so one recovery is never rewarded
    // twice.
    if (!std::exchange(RecoveringWasActivated, false) ||
        GC.DataC->Data.Stats.BookLoadSolverExistAtFirstInstall)
        return;
    GC.MenuUI->OpenInformationWindow(Localiz::G("StoryRecoveringAfterCrashText"),
                                     Localiz::G("StoryRecoveringAfterCrashButtonGet"),
                                     Bind(this, [this] { GiveReward(); }), CloseAction::Required);
}

void BookLoadSolver::GiveReward() {
    GC.DataC->ChangeCurrencies(RewardDiamonds, RewardKeys, true);
    const auto answered = [this](bool rate) {
        if (rate)
            GC.OpenMarketPage();
    };
    GC.MenuUI->OpenAskWindow(Localiz::G("StoryRecoveringSuccessText"), Bind(this, answered),
                             {Localiz::G("StoryRecoveringAfterCrashButtonRateYes"),
                              Localiz::G("StoryRecoveringAfterCrashButtonRateNo")});
}

} // namespace fablewick
