/*
 * Carries out an instruction's statements in order, then saves the point and moves the walk along
 * branch 0. An assignment changes the flow's variables first and is announced afterwards, so the
 * announcement can compare the old value with the new. Ending the book or opening the wardrobe
 * leaves the loop early, and the statements behind such a command do not run. The checkpoint and
 * skip flags are one-shot: the statement that uses one also clears it.
 */
#include "story/reading/Instructions.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "core/texts/Localiz.h"
#include "platform/base/Numbers.h"
#include "story/BookController.h"
#include "story/model/StoryCommands.h"
#include "story/packages/BundlesController.h"
#include "story/reading/Reading.h"

namespace fablewick {
namespace {

/// Keys and diamonds come first among a book's currencies, and have no popup.
constexpr int GeneralCurrencies = 2;

// A division has no fixed amount, so its change is measured: 10 divided by 4 to give 2 is reported
// as -8. The 64-bit steps keep the subtraction and the negation from overflowing before they are
// clamped to int.
int ChangeBy(const AInstruction& assignment, int before, int after) {
    if (assignment.ActionType == DInstuctionAction::Divide)
        return Saturate<int>(qint64(after) - before);
    return assignment.ActionType == DInstuctionAction::Minus ? Saturate<int>(-qint64(assignment.Value))
                                                             : assignment.Value;
}

} // namespace

// Reading::Forget calls this, so that a flag still waiting for its statement cannot act on the
// next book opened.
void Instructions::Reset() {
    NextJumpIsReloadChapter = AfterJumpToCheckpoint = false;
    SkipNextPremiumInstruction = SkipNextTicketsInstruction = false;
}

void Instructions::Run(const AJObj& instruction, bool alreadyRan) {
    for (const QString& statement : StoryScript::Statements(instruction.Properties.Expression)) {
        switch (CommandOf(statement)) {
        case StoryCommand::Checkpoint:
            // A resumed snapshot already holds the results of this object, so passing the
            // checkpoint or assigning again would count them twice.
            if (!alreadyRan)
                PassCheckpoint();
            break;
        case StoryCommand::Restart:
            NextJumpIsReloadChapter = true;
            OwnDebug::Log("_raw_script == Restart;");
            break;
        case StoryCommand::EndOfBook:
            return R.chapters.End(true);
        case StoryCommand::Ignored:
            break;
        case StoryCommand::OpenWardrobe:
            return OpenWardrobe();
        case StoryCommand::Assignment:
            if (!alreadyRan)
                Assign(statement);
            break;
        }
        if (!R.snapshots.IsWalking())
            return; // A location that is not at hand has started the recovery.
    }
    // Saved while the walk still stands on this object, with its assignments done. Resuming from
    // here must therefore pass alreadyRan as true.
    R.snapshots.SaveSnapshot(ESnapshotType::LastDialogPhrase);
    R.flow.Play(0);
}

void Instructions::PassCheckpoint() {
    // The flag is cleared even if this chapter has no checkpoint to restore; the code then falls
    // through and saves one here.
    if (std::exchange(AfterJumpToCheckpoint, false) && R.snapshots.Restore(ESnapshotType::LastCheckpoint))
        return R.ui.ShowAdditionalInfo(Localiz::G("InBookNotifyCheckpointLoaded"));
    R.snapshots.SaveSnapshot(ESnapshotType::LastCheckpoint);
    R.ui.ShowAdditionalInfo(Localiz::G("InBookNotifyCheckpointSaved"));
}

void Instructions::OpenWardrobe() {
    OwnDebug::Log("NextChoiceIsWardrobe = true;");
    // The walk rests here, so the statements before this one must be on record as done.
    R.snapshots.SaveSnapshot(ESnapshotType::LastDialogPhrase);
    // The wardrobe is built from the branches, so at least one is needed. The automatic reader has
    // them handled as an ordinary choice instead.
    if (R.dispatch.Branches().empty())
        R.flow.Play(0); // Fails, as any dead end does.
    else if (R.automatic.isActive())
        R.choices.GenerateChoice();
    else
        R.wardrobe.BuildWardrobe();
}

void Instructions::Assign(const QString& statement) {
    const AInstruction assignment(statement, R.flow.GetBookVariables(), R.book.GetPremiumChoiceMuplitplier());
    if (assignment.BadParse) {
        OwnDebug::LogError("FAIL DURING PARSING INSTRUCTION " + statement);
    } else {
        const int before = R.flow.GetVariableValueByName(assignment.Variable);
        // A skipped assignment leaves the variable alone but is still announced. A skipped "minus
        // 20" therefore reports -20, while a skipped division reports 0, as before and after are
        // equal.
        if (!Skips(assignment.Variable))
            R.flow.ApplyInstruction(assignment);
        Announce(assignment, before);
    }
    if (const auto music = MusicOf(statement))
        R.audio.ChangeMusic(*music);
}

// A flag is used up only by a variable whose name matches it, so assignments to other variables in
// between leave it set.
bool Instructions::Skips(const QString& variable) {
    return (variable.contains(DiamondsVariable) && std::exchange(SkipNextPremiumInstruction, false)) ||
           (variable.contains(KeysVariable) && std::exchange(SkipNextTicketsInstruction, false));
}

void Instructions::Announce(const AInstruction& assignment, int before) {
    const QString& variable = assignment.Variable;
    if (variable.contains(u"Currency") && !variable.contains(u"HideCurrency") &&
        assignment.ActionType != DInstuctionAction::Equal) {
        const int change = ChangeBy(assignment, before, R.flow.GetVariableValueByName(variable));
        const std::vector<QString>& currencies = R.snapshots.CurrencyVariables;
        // The book's own currencies start at position 2, so the one at position 3 is shown as
        // block 1. Keys and diamonds come out negative.
        if (const auto found = std::ranges::find(currencies, variable); found != currencies.end())
            R.ui.ShowIncreaseResourcesBlock(int(found - currencies.begin()) - GeneralCurrencies, change);
        R.chapters.NoteCurrencyChange(variable, change);
    } else if (variable.contains(u"Remember")) {
        R.ui.ShowConsequencesBlock();
    } else if (variable.contains(u"Location.loc")) {
        const AJMetaLocationData* location = R.GC.BundlesC->GetLocationMetaDataByID(assignment.Value);
        if (!location)
            OwnDebug::LogError(Format("The book has no location {0}", assignment.Value));
        // An unknown location is logged and still passed on, as an empty name.
        R.snapshots.ChangeLocation(location ? location->AID : QString());
    }
}

} // namespace fablewick
