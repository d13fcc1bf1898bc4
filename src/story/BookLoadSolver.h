#pragma once

#include "platform/loop/Component.h"
#include "story/model/LoadBookException.h"

#include <optional>

namespace fablewick {

class GameController;

/// Repairs a book whose saved progress no longer fits its content: it goes back to the start of a safe
/// chapter, has every package fetched afresh, and reopens the book without charging a key.
class BookLoadSolver : public Component {
public:
    explicit BookLoadSolver(GameController& gc) : GC(gc) {}

    /// The book is closed and forgotten at once, which abandons the step in progress; it reopens on the
    /// next frame. Where a recovery has just failed to help, it gives up instead.
    void Activate(const QString& bookId, const LoadBookException& failure);
    /// For content that no recovery can mend. The saved progress stays as it is.
    void GiveUp(const QString& error);
    void LineWasShown() { bookYetToShowALine_.clear(); }
    /// Compensates a player whose saved state is older than the recovery.
    void CheckRewardAfterSolving();

private:
    void Abandon();
    void GiveReward();

    GameController& GC;
    std::optional<double> LastRecoveringTime;
    bool RecoveringWasActivated = false;
    QString bookYetToShowALine_;
};

} // namespace fablewick
