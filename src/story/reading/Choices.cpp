/*
 * Shows the branches of a line as a choice and passes the entry taken on to the walk.
 * `GenerateChoice` builds and shows it, `CountDown` may pick an entry when time runs out, and
 * `Choose` decides whether a pick counts. An entry the reader cannot afford opens the purchase
 * window, whose answer comes back through `Choose` with `fromPremiumPurchase` set. `Dismiss`
 * clears the choice, its timer and the awaited purchase together, so none outlives the others.
 */
#include "story/reading/Choices.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/sound/SoundC.h"
#include "core/state/SaveLoadSystem.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "menu/notifications/NotificationsController.h"
#include "platform/Platform.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"
#include "story/model/DialogChoice.h"
#include "story/reading/Reading.h"

namespace fablewick {
namespace {

/// A little over ten, so that the first frame changes the whole seconds and shows them.
constexpr float TimedChoiceSeconds = 10.01f;

// Rounding up makes 0.2 still show as 1; 0 comes up when no time is left, and also for a negative
// rest.
int WholeSeconds(float seconds) {
    return std::max(int(std::ceil(seconds)), 0);
}

} // namespace

// Needs at least one branch. The speaker and the name shown are those of the first.
std::shared_ptr<DialogChoice> Choices::Build() const {
    const AJBranches& branches = R.dispatch.Branches();
    const AJObj& first = *branches.front();
    const ChoiceContext context{[this](const QString& key) { return R.BookText(key); },
                                R.flow.GetBookVariables(), R.book.GetPremiumChoiceMuplitplier()};
    return std::make_shared<DialogChoice>(R.flow.GetCurrentObjectTechId(), branches, R.snapshots.PlayerName,
                                          R.BookText(R.flow.GetSpeakerDisplayName(first.Properties.Speaker)),
                                          R.dispatch.SpeakerOf(first), context);
}

void Choices::GenerateChoice() {
    CurrentChoice = Build();
    const bool timed = CurrentChoice->Type == EDialogChoiceType::WithTimer && !R.automatic.isActive();
    // 0 means that no countdown runs. The automatic reader gets none, as it picks entries itself.
    RandomChoiceTimer = timed ? TimedChoiceSeconds : 0;
    R.ui.BuildDialogEntries(CurrentChoice);
}

// Built anew from the current variables, so entries that have become affordable open up. A timed
// choice starts its countdown again.
void Choices::Reload() {
    if (!CurrentChoice)
        return;
    R.ui.ClearDialogEntries();
    GenerateChoice();
}

void Choices::Dismiss() {
    RandomChoiceTimer = 0;
    awaitingPurchase_ = -1;
    if (std::exchange(CurrentChoice, nullptr))
        R.ui.ClearDialogEntries();
}

void Choices::CountDown(float seconds) {
    if (RandomChoiceTimer <= 0)
        return;
    // In the first frame of 0.016 s, 10.01 falls to 9.994: the whole seconds go from 11 to 10, and
    // 10 is shown.
    const int before = WholeSeconds(RandomChoiceTimer);
    RandomChoiceTimer -= seconds;
    const int left = WholeSeconds(RandomChoiceTimer);
    if (left != before)
        R.ui.UpdateTimer(left);
    // A running timer means that there is a choice, since `Dismiss` sets both back.
    if (left == 0)
        Choose(R.GC.platform.random.Range(0, int(CurrentChoice->Entries.size())), false);
}

void Choices::Choose(int id, bool fromPremiumPurchase) {
    // A negative id turns huge as `size_t` and is refused. So is a purchase that ends after its
    // choice has gone, or one made for another entry than the window was opened for.
    if (!CurrentChoice || size_t(id) >= CurrentChoice->Entries.size() ||
        (fromPremiumPurchase && id != awaitingPurchase_))
        return;
    const std::shared_ptr<const ChoiceEntry> entry = CurrentChoice->Entries[id];
    const auto* price = entry->As<ChoiceEntryWithPrice>();
    const bool diamonds = price && price->IsInDiamonds();
    const bool keys = price && price->IsInKeys();
    // Free are a diamond entry already bought at this same choice, and a key entry while
    // `IsFDPActive` holds.
    const bool free = (diamonds && CheckPremiumChoiceIsSaved(CurrentChoice->RootTechID, id)) ||
                      (keys && R.book.IsFDPActive());
    const bool allowed = entry->IsAllowed() || free || R.automatic.isActive() || R.GC.BuildForTesters();

    if (!allowed && !fromPremiumPurchase) {
        SoundC::Play(GameSoundE::M_DefaultClick);
        // An entry barred for a reason other than its price gives just the click.
        if (diamonds || keys) {
            awaitingPurchase_ = id;
            R.Screen().ShowBuyPremiumWindow(diamonds, id, price->PriceValue);
        }
        return;
    }
    R.Advance([&] {
        if (allowed && (diamonds || keys) && R.GC.HO_ModuleC)
            R.GC.HO_ModuleC->FirstSpending_Register();
        // The branch still carries its charging instruction, so for a free entry the next one of
        // that currency is skipped. A paid diamond entry is remembered instead and is free next
        // time. Both must happen before `Take`, which clears the choice and plays the branch.
        if (free)
            (diamonds ? R.instructions.SkipNextPremiumInstruction
                      : R.instructions.SkipNextTicketsInstruction) = true;
        else if (diamonds)
            AddPremiumChoiceToSaved(CurrentChoice->RootTechID, id);
        Take(id, diamonds, fromPremiumPurchase);
    });
    R.GC.NotificationC->UpdateAllNotifications();
}

void Choices::Take(int id, bool diamonds, bool fromPremiumPurchase) {
    const bool timed = CurrentChoice->Type == EDialogChoiceType::WithTimer;
    SoundC::Play(diamonds ? GameSoundE::B_DialogChoiceClickPremium
                 : timed  ? GameSoundE::B_DialogChoiceClickRegularTimer
                          : GameSoundE::B_DialogChoiceClickRegular);
    // 2 stands for an entry taken after a purchase, 1 for one paid in diamonds, 0 for the rest.
    if (R.GC.AnalyticsC->IsWaitingForFinishPremiumChoice())
        R.GC.AnalyticsC->FinishPremiumChoice(fromPremiumPurchase ? 2 : diamonds ? 1 : 0);
    // Dismissed before the branch is played, because the walk may at once arrive at the next
    // choice, which must stay on the screen.
    Dismiss();
    R.dispatch.TakeBranch(id);
}

bool Choices::CheckPremiumChoiceIsSaved(const QString& rootId, int id) const {
    const auto& bought = R.GC.DataC->Data.PremiumChoicesData;
    // Book, choice and entry number must all match, so entry 1 of one choice says nothing about
    // entry 1 of another.
    const bool saved =
        std::ranges::find(bought, SavedPremiumChoiceData{R.book.BookID, rootId, id}) != bought.end();
    OwnDebug::Log(Format("CheckPremiumChoiceIsSaved{0} {1}", bought.size(), saved));
    return saved;
}

void Choices::AddPremiumChoiceToSaved(const QString& rootId, int id) {
    auto& bought = R.GC.DataC->Data.PremiumChoicesData;
    OwnDebug::Log(Format("AddPremiumChoiceToSaved {0} {1}", rootId, id));
    // `Choose` comes here only for an entry not yet in the list, which keeps out duplicates.
    bought.push_back({R.book.BookID, rootId, id});
    OwnDebug::Log(Format("AddPremiumChoiceToSaved {0}", bought.size()));
}

} // namespace fablewick
