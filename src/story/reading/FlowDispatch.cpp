/*
 * Reacts to each object at which the walk through the story stops: it enters chapters and
 * sub-chapters, shows lines, runs instructions, decides conditions and follows jumps.
 * `OnFlowPlayerPaused` is the hub; most handlers end by playing a branch, which brings the next
 * stop. A line is where the walk rests until the reader acts, and where the place is saved. The
 * flags carry what one stop must tell a later one, and `Reset` drops them all. The automatic
 * reader takes the same path, but without dividers and with its own handling of conditions and
 * some jumps.
 */
#include "story/reading/FlowDispatch.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "platform/scene/RichText.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"
#include "story/model/DialogChoice.h"
#include "story/model/LineText.h"
#include "story/packages/BundlesController.h"
#include "story/reading/Reading.h"

namespace fablewick {

void FlowDispatch::Reset() {
    CurrentFragmentBranchesInfo.clear();
    AfterJumpToChapterStart = FirstSubchapterInChapter = FirstDFInChapter = false;
    resuming_ = dividedSinceLastLine_ = false;
    // The divider's callback is bound to this object, so dropping it keeps a late answer from
    // moving the walk.
    divider_.reset();
}

void FlowDispatch::StartChapterAt(const QString& entryId) {
    // Set before `Load`, whose first stop may already read them. `EnterChapter` sets both again;
    // here they serve an entry that is not a chapter container.
    FirstSubchapterInChapter = FirstDFInChapter = true;
    R.snapshots.BeginWalk();
    if (R.snapshots.IsWalking())
        R.flow.Load(entryId);
}

void FlowDispatch::ResumeAt(const QString& objectId) {
    // Holds for the first stop alone. An instruction is told of it, so that it can tell being
    // resumed from being reached.
    resuming_ = true;
    R.snapshots.BeginWalk();
    if (R.snapshots.IsWalking())
        R.flow.Load(objectId);
}

void FlowDispatch::TakeBranch(int index) {
    // Fetched before `Play`, which may replace the list. `index` must be valid here.
    const AJObj* branch = CurrentFragmentBranchesInfo[index];
    R.flow.Play(index);
    // The chosen line was already read as the entry's text, so the walk steps past it. If it has
    // moved further by itself, or waits for a divider, a second step would skip something.
    const bool restsOnIt = R.flow.CurrentObject() == branch && branch->EType == AJType::DialogueFragment &&
                           !IsWaitingForDivider();
    if (restsOnIt && !R.automatic.isActive())
        R.flow.Play(0);
}

void FlowDispatch::OnFlowPlayerPaused(const AJObj& object) {
    if (R.book.IsInvisibleModeActive())
        return;
    // Cleared whatever the object is, so the mark does not stick to a later instruction.
    const bool resuming = std::exchange(resuming_, false);
    // A choice belongs to the stop it was built for, so it goes as soon as the walk stops
    // elsewhere.
    R.choices.Dismiss();
    switch (object.EType) {
    case AJType::FlowFragment:
        return EnterChapter();
    case AJType::Dialogue:
        return ChangeSubchapter(object, false);
    case AJType::DialogueFragment:
        return ReachLine(object);
    case AJType::Instruction:
        return R.instructions.Run(object, resuming);
    case AJType::Condition:
        return DecideCondition(object);
    case AJType::Jump:
        return FollowJump(object);
    default:
        return R.flow.Play(0);
    }
}

void FlowDispatch::OnChapterLeft() {
    R.chapters.End(false);
}

void FlowDispatch::OnWalkFailed(const Error& error) {
    R.recovery.Activate(R.book.BookID, {R.book.BookID,
                                        R.book.GetCurrentChapterN(),
                                        {},
                                        LoadBookExceptionTypeE::NoAObjectInBundle,
                                        error.message});
}

void FlowDispatch::OnNegativeVariable(const QString& variable, int value) {
    const QString version = R.snapshots.LoadData->GetChapterVersion(R.book.GetCurrentChapterN());
    R.GC.AnalyticsC->SendNegativeVariableEvent(R.GC.BundlesC->Meta.UniqueID, version,
                                               R.flow.GetCurrentObjectTechId(), variable, value);
}

void FlowDispatch::EnterChapter() {
    FirstSubchapterInChapter = FirstDFInChapter = true;
    // After a jump to the chapter's start the stored start is restored, and the chapter is not
    // reported as started again. If there is nothing to restore, it starts as usual.
    if (!std::exchange(AfterJumpToChapterStart, false) || !R.chapters.Restart())
        R.chapters.Start();
    R.flow.Play(0);
}

void FlowDispatch::ChangeSubchapter(const AJObj& dialogue, bool forced) {
    // The main character's override holds for one sub-chapter; the attachments of the new one may
    // set it again.
    R.snapshots.CurrentOverridedMainID.clear();
    R.snapshots.CurrentSubchapterID = dialogue.Properties.Id;
    // A chapter's first sub-chapter needs no divider. Of two containers passed in a row with no
    // line between them, the first shows one and the second does not; `ReachLine` opens the way
    // for the next.
    if (R.automatic.isActive() || std::exchange(FirstSubchapterInChapter, false) ||
        std::exchange(dividedSinceLastLine_, true))
        return EnterSubchapter(dialogue, forced);

    divider_ = std::make_unique<QObject>();
    // `dialogue` is captured by reference, so the object must stay loaded until the divider is
    // done.
    R.Screen().ShowSubchapterDivider(Bind(divider_.get(), [this, &dialogue, forced] {
        divider_.reset();
        R.Advance([&] { EnterSubchapter(dialogue, forced); });
    }));
}

void FlowDispatch::EnterSubchapter(const AJObj& dialogue, bool forced) {
    // With several entities or locations attached, the last of each kind wins.
    for (const QString& id : dialogue.Properties.Attachments) {
        const AJType kind = R.flow.GetETypeByID(id);
        if (kind == AJType::Entity) {
            R.snapshots.CurrentOverridedMainID = R.GC.BundlesC->GetChAtlasNameByAID(id);
            OwnDebug::Log("!!!FIND CurrentOverridedMainID " + R.snapshots.CurrentOverridedMainID);
        } else if (kind == AJType::Location) {
            R.snapshots.ChangeLocation(id);
        }
    }
    // When forced, the walk already stands on a line inside the sub-chapter. Playing on would skip
    // that line, so it is replayed and reaches `ReachLine` again, this time with a matching
    // parent.
    forced ? R.flow.ReplayCurrentObj() : R.flow.Play(0);
}

void FlowDispatch::ReachLine(const AJObj& line) {
    const AJObjProps& properties = line.Properties;
    QString& subchapter = R.snapshots.CurrentSubchapterID;
    // An empty id means that no sub-chapter is known yet; the line's parent is then adopted
    // without a divider. The same happens when the parent cannot be found.
    if (!subchapter.isEmpty() && subchapter != properties.Parent) {
        // The walk has come into another sub-chapter without passing its container.
        if (const AJObj* parent = R.flow.FindObject(properties.Parent))
            return ChangeSubchapter(*parent, true);
    }
    subchapter = properties.Parent;
    dividedSinceLastLine_ = false;

    WriteStatistics(line);
    if (R.GC.HO_ModuleC)
        R.GC.HO_ModuleC->FirstSpending_IncreasePhrasesCount();
    // Saved before the line is shown, so a reader who leaves now comes back to this line.
    R.snapshots.SaveSnapshot(ESnapshotType::LastDialogPhrase);
    if (std::exchange(FirstDFInChapter, false)) {
        R.snapshots.SaveChapterSnapshot();
        OwnDebug::Log("!!! saved chapter snapshot");
    }

    if (R.automatic.isActive()) {
        // Lines this reader has already seen are passed over, which spares it repeated stretches
        // where branches meet.
        if (R.automatic.HasDFBeenShown(properties.Id)) {
            OwnDebug::Log("skip " + properties.Id);
            return R.book.Continue();
        }
    } else if (!R.GC.DataC->Data.IsTutorialActive.isEmpty()) {
        // A step is sent when the directions hold a tutorial mark and also a small `t`.
        const QString directions = R.BookText(properties.StageDirections);
        if (const auto step = TutorialMark(directions); step && directions.contains(u't'))
            R.GC.AnalyticsC->SendTutorialStep(*step);
    }
    ShowLine(line);
}

void FlowDispatch::ShowLine(const AJObj& line) {
    const AJObjProps& properties = line.Properties;
    const QString& hero = R.snapshots.PlayerName;
    const AJMetaCharacterData speaker = SpeakerOf(line);
    // The main character goes by the name the player chose; other speakers get the book's text for
    // theirs.
    const QString name = speaker.BaseNameInAtlas == u"Main"
                             ? hero
                             : R.BookText(R.flow.GetSpeakerDisplayName(properties.Speaker));
    R.recovery.LineWasShown();
    // The line is rich text, so the player's name is escaped in it: a name with `<` in it shows as
    // typed instead of acting as markup.
    R.ui.ShowDialogueFragment(name, speaker, EmotionOf(properties.Color),
                              WithPlayerName(R.BookText(properties.Text), RichText::Escape(hero)), false);
}

AJMetaCharacterData FlowDispatch::SpeakerOf(const AJObj& line) const {
    if (const AJMetaCharacterData* speaker = R.GC.BundlesC->GetCHMetaDataByAID(line.Properties.Speaker))
        return *speaker;
    // A speaker missing from the book's list does not stop the story: the line is given to the
    // teller.
    OwnDebug::LogError("The book lists no speaker for " + line.ToString());
    return {.BaseNameInAtlas = "Teller"};
}

void FlowDispatch::DecideCondition(const AJObj& condition) {
    // The automatic reader does not evaluate the script. It is told of a choice with 2 ways, since
    // either outcome can be followed.
    if (R.automatic.isActive()) {
        WriteStatistics(condition);
        R.snapshots.SaveSnapshot(ESnapshotType::LastDialogPhrase);
        return R.automatic.ChoiceHasBeenShownHandler(false, condition.Properties.Id,
                                                     R.book.GetLastPointSnapshot(), 2);
    }
    const QString& script = condition.Properties.Expression;
    const bool holds = StoryScript::Evaluate(script, R.flow.GetBookVariables());
    const QString& karma = R.GC.BundlesC->Meta.KarmaCurrency;
    // Names of four characters or fewer raise no notice. It is set before `Play`, which may
    // already show the line it is meant for.
    if (karma.size() > 4 && script.contains(karma, Qt::CaseInsensitive))
        R.Screen().SetNextDFragKarmaNotice();
    // The first branch is the one for true, the second for false.
    R.flow.Play(holds ? 0 : 1);
}

void FlowDispatch::FollowJump(const AJObj& jump) {
    const AJObj* target = R.flow.FindObject(jump.Properties.Target);
    // Taken back at this jump even if the target is missing, so it cannot turn a later jump into a
    // restart.
    const bool restart = std::exchange(R.instructions.NextJumpIsReloadChapter, false);
    const bool toInstruction = target && target->EType == AJType::Instruction;
    if (R.automatic.isActive() && (restart || toInstruction))
        return R.automatic.EndChapterOrFinishJumpHandler();

    if (restart) {
        // `EnterChapter` reads this at the next chapter container and goes back to the stored
        // start.
        AfterJumpToChapterStart = true;
        // Played from inside the container, the jump would count as leaving it.
        if (target && target->EType == AJType::FlowFragment)
            return R.flow.Load(target->Properties.Id);
    } else if (toInstruction && target->Properties.Expression.contains(u"Checkpoint;")) {
        // Set before the jump is played, so the instruction it leads to can tell that it was
        // reached by a jump.
        R.instructions.AfterJumpToCheckpoint = true;
    }
    R.flow.Play(0);
}

// Notes where the reader was last. Lines come through here, and conditions too when the automatic
// reader meets them.
void FlowDispatch::WriteStatistics(const AJObj& object) {
    UserStats& stats = R.GC.DataC->Data.Stats;
    stats.LastOpenedStoryID = R.GC.BundlesC->Meta.UniqueID;
    stats.LastOpenedChapterN = R.book.GetCurrentChapterN();
    stats.LastPhraseTechId = object.Properties.TechnicalName;
}

} // namespace fablewick
