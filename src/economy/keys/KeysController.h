#pragma once

#include "platform/loop/Component.h"

#include <memory>

namespace fablewick {

class GameController;
class KeyWaitVideos;
class Node;
struct RecoveringKeysData;

enum class EKeysTimerBlockState { Disabled, Timer, Update, NoInternet };
/// Which request for network time must be made again.
enum class KeyCNeedToE { None, SetRecoveringTimer, CheckRecoveringTimer };
enum class ReduceKeysWaitingResultE { Error, ReducingTime, GettingTicket };

/// Gives keys back, one a period, until the player has two. Only network time ends a period.
class KeysController : public Component {
    Q_OBJECT

public:
    explicit KeysController(GameController& gc);

    void Init();
    /// Starts or stops recovery for a new balance. The offset is the part of a period that has already passed;
    /// an important change also replans the notifications.
    void CheckKeysCount(int count, int time_offset, bool important);

    bool IsKeysRecovering() const;
    /// Seconds until the balance is full; -1 while no period runs.
    int GetAllKeysRecoveringTimer() const;
    /// Seconds until the running period ends; negative once it has.
    int GetLocalKeysTimer() const;
    int GetOneKeyRecoveringTime() const;
    static constexpr int GetTotalRevoveringKeysCount() { return 2; }
    RecoveringKeysData& GetKD() const;

    Q_INVOKABLE void SkipKeysWaitingForVideoAdHandler();

private:
    GameController& GC;
};

} // namespace fablewick
