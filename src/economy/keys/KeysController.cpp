/*
 * Runs the recovery of keys as a chain of timed periods, whose state is the saved active flag and
 * finish time. Once a second Update looks at the local timer; when that has run out, network time
 * decides whether to grant keys or to go on waiting. CheckKeysCount starts or stops a period to
 * suit the balance, and GrantKeys calls it again to begin the next one. Requests are answered in
 * callbacks, which test the state afresh before they change it. A request that gets no time is
 * made again by RetryWhenDue.
 */
#include "economy/keys/KeysController.h"

#include "core/GameController.h"
#include "core/analytics/AB_Controller.h"
#include "core/net/TimersController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/keys/KeyWaitVideos.h"
#include "menu/MenuUIController.h"
#include "menu/notifications/NotificationsController.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Stage.h"

namespace fablewick {
namespace {

constexpr auto NoTime = TimersController::NoTime;
constexpr int RetrySeconds = 5;
constexpr int CutSeconds = 45 * 60;

} // namespace

KeysController::KeysController(GameController& gc)
    : GC(gc), videos_(std::make_unique<KeyWaitVideos>(gc, *this)) {}

KeysController::~KeysController() = default;

void KeysController::Init() {
    Initialized = true;
    Stage::Current().Instantiate("KeysTimerVideo", GC.MenuUI->KeysTimerBlock(), this);
}

RecoveringKeysData& KeysController::GetKD() const {
    return GC.DataC->Data.KeysData;
}

bool KeysController::IsKeysRecovering() const {
    return GetKD().IsRecoveringKeysActive && GetKD().RecoveringNextKeyFinishTimer != NoTime;
}

int KeysController::GetOneKeyRecoveringTime() const {
    return 3600 * GC.ABC->GetABKeyRecoveringTimeInHours();
}

int KeysController::GetLocalKeysTimer() const {
    return GC.TimersC->GetLocalDiffInSeconds(GetKD().RecoveringNextKeyFinishTimer, false, true);
}

int KeysController::GetAllKeysRecoveringTimer() const {
    if (!IsKeysRecovering())
        return -1;
    // The running period brings one key itself, so it is not among the further ones. With 0 keys,
    // 1200 seconds left and periods of 3 hours, one further period gives 1200 + 10800 = 12000
    // seconds; with 1 key the answer is 1200.
    const std::int64_t furtherPeriods = std::max(0, FullKeys - 1 - GC.DataC->Keys);
    return Saturate<int>(std::max(0, GetLocalKeysTimer()) + furtherPeriods * GetOneKeyRecoveringTime());
}

// A period that already runs below the full balance is left alone, so going from 1 key to 0 does
// not restart the wait.
void KeysController::CheckKeysCount(int count, int time_offset, bool important) {
    if (count >= FullKeys && GetKD().IsRecoveringKeysActive) {
        StopPeriod();
        UpdateTimerBlockState(EKeysTimerBlockState::Disabled);
        GC.DataC->Save();
    } else if (count < FullKeys && !IsKeysRecovering()) {
        StartPeriod(GetOneKeyRecoveringTime() - time_offset);
    }
    if (important)
        GC.NotificationC->UpdateAllNotifications();
}

void KeysController::StartPeriod(int seconds) {
    ClearNoInternetMode();
    UpdateTimerBlockState(EKeysTimerBlockState::Update);
    GC.TimersC->GetFinalTime(seconds, Bind(this, [this](std::int64_t finish) {
                                 // While the answer was on its way keys may have been bought, or an earlier
                                 // request answered.
                                 if (GC.DataC->Keys >= FullKeys || IsKeysRecovering())
                                     return;
                                 if (finish == NoTime)
                                     return SetNoInternetMode(KeyCNeedToE::SetRecoveringTimer);
                                 // Both fields change together, as IsKeysRecovering needs the flag
                                 // and a finish other than NoTime.
                                 GetKD() = {true, finish};
                                 GC.DataC->Save();
                                 // Only now is there a time to remind the player of.
                                 GC.NotificationC->UpdateAllNotifications();
                             }));
}

void KeysController::StopPeriod() {
    GetKD() = {false, NoTime};
}

void KeysController::Update(float deltaTime) {
    if (!Initialized || (UpdateLabelTimer -= deltaTime) > 0)
        return;
    UpdateLabelTimer = 1;
    // While a failed check waits for its retry it is not run from here: CheckRecoveringTimers
    // clears the waiting mode, so the network would be asked every second instead of every fifth.
    if (NeedInternetMode != KeyCNeedToE::CheckRecoveringTimer)
        CheckRecoveringTimers();
    const int left = IsKeysRecovering() ? GetLocalKeysTimer() : -1;
    UpdateTimerBlockState(left >= 0 ? EKeysTimerBlockState::Timer : EKeysTimerBlockState::Disabled, left);
    RetryWhenDue();
}

void KeysController::RetryWhenDue() {
    if (NeedInternetMode == KeyCNeedToE::None || ++NeedInternetTimerCheck < RetrySeconds)
        return;
    // Copied first, because clearing resets the mode. A failed start goes back through
    // CheckKeysCount with the present balance, so nothing starts if keys were bought in the
    // meantime.
    const KeyCNeedToE mode = NeedInternetMode;
    ClearNoInternetMode();
    if (mode == KeyCNeedToE::CheckRecoveringTimer)
        CheckRecoveringTimers();
    else
        CheckKeysCount(GC.DataC->Keys, 0, true);
}

void KeysController::CheckRecoveringTimers() {
    if (!IsKeysRecovering() || GetLocalKeysTimer() > 0)
        return;
    ClearNoInternetMode();
    UpdateTimerBlockState(EKeysTimerBlockState::Update);
    // One request at a time: Update comes here each second for as long as the local timer stays at
    // or below zero.
    if (std::exchange(RealKeysDiffRequestIsActive, true))
        return;
    // Kept to recognise a late answer. If the period was stopped, cut or replaced meanwhile, the
    // finish differs and the answer is dropped.
    const std::int64_t finish = GetKD().RecoveringNextKeyFinishTimer;
    const auto answered = [this, finish](bool known, int secondsLeft) {
        // Cleared before the test for a late answer, or a dropped one would block all further
        // checks.
        RealKeysDiffRequestIsActive = false;
        if (GetKD().RecoveringNextKeyFinishTimer != finish)
            return;
        // Zero seconds left already earns the key. The overdue time is negated in 64 bits, since
        // the lowest int has no positive counterpart.
        if (!known)
            SetNoInternetMode(KeyCNeedToE::CheckRecoveringTimer);
        else if (secondsLeft > 0)
            ReanchorPeriod(secondsLeft);
        else
            GrantKeys(Saturate<int>(-std::int64_t(secondsLeft)));
    };
    GC.TimersC->GetRealDiffInSeconds(finish, Bind(this, answered), false, true);
}

// The device's clock ran ahead: by network time the period goes on.
void KeysController::ReanchorPeriod(int secondsLeft) {
    // Raised again so that Update sends no second check while the new finish time is being
    // fetched.
    RealKeysDiffRequestIsActive = true;
    UpdateTimerBlockState(EKeysTimerBlockState::Update);
    GC.TimersC->GetFinalTime(secondsLeft, Bind(this, [this](std::int64_t finish) {
                                 RealKeysDiffRequestIsActive = false;
                                 if (!IsKeysRecovering())
                                     return;
                                 if (finish == NoTime)
                                     return SetNoInternetMode(KeyCNeedToE::CheckRecoveringTimer);
                                 GetKD().RecoveringNextKeyFinishTimer = finish;
                                 GC.DataC->Save();
                             }));
}

// With 0 keys, periods of 10800 seconds and 1200 overdue, one key is due and 1200 seconds carry
// over, so the next period lasts 9600. The old period must be stopped before CheckKeysCount, which
// starts one only when none is running.
void KeysController::GrantKeys(int overdueSeconds) {
    const RecoveredKeys due = RecoverKeys(GC.DataC->Keys, overdueSeconds, GetOneKeyRecoveringTime());
    StopPeriod();
    GC.DataC->ChangeCurrencies(0, due.keys, false);
    CheckKeysCount(GC.DataC->Keys, due.carriedSeconds, true);
}

void KeysController::ReduceWaitingTime(Callback<ReduceKeysWaitingResultE> handler) {
    using enum ReduceKeysWaitingResultE;
    if (!IsKeysRecovering())
        return handler(NothingToReduce);
    const auto answered = [this, handler](bool known, int secondsLeft) {
        // The period may have ended while the answer was on its way, and then there is no finish
        // time to cut.
        if (!IsKeysRecovering())
            return handler(NothingToReduce);
        if (!known)
            return handler(ReduceKeysWaitingResultE::Error);
        // Moving the finish also makes a check already under way out of date, so its answer will
        // be dropped.
        GetKD().RecoveringNextKeyFinishTimer -= CutSeconds * TicksPerSecond;
        CheckRecoveringTimers();
        // Judged by the time left before the cut: 1800 seconds is less than 2700, so a key is due
        // and 900 seconds count as overdue. The key itself comes from the network answer to
        // CheckRecoveringTimers.
        handler(secondsLeft < CutSeconds ? GettingTicket : ReducingTime);
    };
    GC.TimersC->GetRealDiffInSeconds(GetKD().RecoveringNextKeyFinishTimer, Bind(this, answered), false, true);
}

void KeysController::SkipKeysWaitingForVideoAdHandler() {
    if (IsKeysRecovering())
        videos_->Request();
}

void KeysController::SetReduceWaitingSuccessPurchaseState() {
    videos_->SetReduceWaitingSuccessPurchaseState();
}

void KeysController::CloseReduceWaitingLimitWindow() {
    videos_->CloseReduceWaitingLimitWindow();
}

void KeysController::SetNoInternetMode(KeyCNeedToE mode) {
    NeedInternetMode = mode;
    NeedInternetTimerCheck = 0;
    UpdateTimerBlockState(EKeysTimerBlockState::NoInternet);
}

void KeysController::ClearNoInternetMode() {
    NeedInternetMode = KeyCNeedToE::None;
    NeedInternetTimerCheck = 0;
}

void KeysController::UpdateTimerBlockState(EKeysTimerBlockState state, int seconds) {
    Node& block = GC.MenuUI->KeysTimerBlock();
    block.SetActive(state != EKeysTimerBlockState::Disabled);
    if (state == EKeysTimerBlockState::Timer)
        block.Require<Label>("Text")->SetText(Localiz::Time(float(seconds)));
    else if (state != EKeysTimerBlockState::Disabled)
        block.Require<Label>("Text")->SetText(Localiz::G(
            state == EKeysTimerBlockState::NoInternet ? "KeysTimerNoInternet" : "KeysTimerIsUpdating"));
}

} // namespace fablewick
