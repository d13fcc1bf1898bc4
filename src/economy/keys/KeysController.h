#pragma once

#include "economy/keys/model/KeyRecovery.h"
#include "platform/loop/Component.h"

#include <memory>

namespace fablewick {

class GameController;
class KeyWaitVideos;
struct RecoveringKeysData;

enum class EKeysTimerBlockState { Disabled, Timer, Update, NoInternet };
/// Which request for network time must be made again.
enum class KeyCNeedToE { None, SetRecoveringTimer, CheckRecoveringTimer };
enum class ReduceKeysWaitingResultE { Error, ReducingTime, GettingTicket, NothingToReduce };

/// Gives keys back, one a period, until the player has two. Only network time ends a period.
class KeysController : public Component {
    Q_OBJECT

public:
    explicit KeysController(GameController& gc);
    ~KeysController() override;

    void Init();
    /// Starts or stops recovery for a new balance. The offset is the part of a period that has already
    /// passed; an important change also replans the notifications.
    void CheckKeysCount(int count, int time_offset, bool important);

    bool IsKeysRecovering() const;
    /// Seconds until the balance is full; -1 while no period runs.
    int GetAllKeysRecoveringTimer() const;
    /// Seconds until the running period ends; negative once it has.
    int GetLocalKeysTimer() const;
    int GetOneKeyRecoveringTime() const;
    static constexpr int GetTotalRevoveringKeysCount() { return FullKeys; }
    RecoveringKeysData& GetKD() const;

    // Cutting the wait.

    Q_INVOKABLE void SkipKeysWaitingForVideoAdHandler();
    /// Takes 45 minutes off the running period. The handler saves.
    void ReduceWaitingTime(Callback<ReduceKeysWaitingResultE> handler);
    void SetReduceWaitingSuccessPurchaseState();
    void CloseReduceWaitingLimitWindow();

protected:
    void Update(float deltaTime) override;

private:
    void StartPeriod(int seconds);
    void StopPeriod();
    void CheckRecoveringTimers();
    void ReanchorPeriod(int secondsLeft);
    void GrantKeys(int overdueSeconds);

    void SetNoInternetMode(KeyCNeedToE mode);
    void ClearNoInternetMode();
    void RetryWhenDue();
    void UpdateTimerBlockState(EKeysTimerBlockState state, int seconds = 0);

    GameController& GC;
    std::unique_ptr<KeyWaitVideos> videos_;
    bool Initialized = false;
    bool RealKeysDiffRequestIsActive = false;
    KeyCNeedToE NeedInternetMode = KeyCNeedToE::None;
    /// Seconds since the failed request.
    int NeedInternetTimerCheck = 0;
    float UpdateLabelTimer = 0;
};

} // namespace fablewick
