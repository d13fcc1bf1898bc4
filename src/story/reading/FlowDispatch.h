#pragma once

#include "story/graph/AJFlowPlayer.h"

#include <QObject>

namespace fablewick {

struct AJMetaCharacterData;
struct Reading;

/// Acts on each object that the walk stops at. A line waits for the reader; all else moves on at once.
class FlowDispatch final : public AJFlowPlayer::Listener {
public:
    explicit FlowDispatch(Reading& reading) : R(reading) {}

    void Reset();
    void StartChapterAt(const QString& entryId);
    /// Goes on from a snapshot's object. An instruction there has already run.
    void ResumeAt(const QString& objectId);
    /// Moves onto an answer's branch and, when that is the line which the button showed, past it.
    void TakeBranch(int index);

    const AJBranches& Branches() const { return CurrentFragmentBranchesInfo; }
    bool IsWaitingForDivider() const { return divider_ != nullptr; }
    /// A speaker whom the book does not list speaks as the narrator.
    AJMetaCharacterData SpeakerOf(const AJObj& line) const;

private:
    void OnBranchesUpdated(const AJBranches& branches) override { CurrentFragmentBranchesInfo = branches; }
    void OnFlowPlayerPaused(const AJObj& object) override;
    void OnChapterLeft() override;
    void OnWalkFailed(const Error& error) override;
    void OnNegativeVariable(const QString& variable, int value) override;

    void EnterChapter();
    void ChangeSubchapter(const AJObj& dialogue, bool forced);
    void EnterSubchapter(const AJObj& dialogue, bool forced);
    void ReachLine(const AJObj& line);
    void ShowLine(const AJObj& line);
    void DecideCondition(const AJObj& condition);
    void FollowJump(const AJObj& jump);
    void WriteStatistics(const AJObj& object);

    Reading& R;
    AJBranches CurrentFragmentBranchesInfo;
    bool AfterJumpToChapterStart = false;
    bool FirstSubchapterInChapter = false;
    bool FirstDFInChapter = false;
    bool resuming_ = false;
    /// One divider between two lines is enough, and a loop of empty sub-chapters then meets the step limit.
    bool dividedSinceLastLine_ = false;
    /// Exists while the screen owes this walk the end of a divider.
    std::unique_ptr<QObject> divider_;
};

} // namespace fablewick
