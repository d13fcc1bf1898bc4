/*
 * Turns each accepted request for a video into one answer. RewardedVideoIsShowing is set when a
 * request is taken and cleared by the first closing or failure event, so later events find it
 * false and leave the handler alone. Init has to come first, as it registers this object as the
 * network's listener.
 */
#include "economy/ads/AdController.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "platform/Platform.h"

namespace fablewick {

void AdController::Init() {
    OwnDebug::LogFormat("!AAA AdController.Init() {0}", Initalized);
    // The exchange sets the flag and yields its old value, so a second call leaves before it
    // connects the pause signal twice.
    if (std::exchange(Initalized, true))
        return;
    const QString appKey = GC.platform.settings.Text("ads.appKey");
    network_.Init(appKey, AdUnit::RewardedVideo, *this);
    network_.Init(appKey, AdUnit::Interstitial, *this);
    network_.ValidateIntegration();
    connect(&GC.platform.loop, &FrameLoop::pauseChanged, this,
            [this](bool paused) { network_.OnApplicationPause(paused); });
}

bool AdController::CheckRewardedVideo() {
    GC.AnalyticsC->SendCheckAdvertismentEvent();
    return network_.IsReady(AdUnit::RewardedVideo);
}

bool AdController::CheckAnyVideo() {
    // Also sends the analytics event, through CheckRewardedVideo.
    return CheckRewardedVideo() || network_.IsReady(AdUnit::Interstitial);
}

void AdController::ShowRewardedVideo(Callback<bool> handler) {
    if (std::exchange(RewardedVideoIsShowing, true))
        return;
    // Stored before anything is shown, because the last branch below reports failure within this
    // same call.
    RewardedVideoFinishHandler = std::move(handler);
    // The advert's own sound is heard alone.
    GC.SwitchAudioListener(false);
    if (network_.IsReady(AdUnit::RewardedVideo))
        network_.Show(AdUnit::RewardedVideo);
    else if (network_.IsReady(AdUnit::Interstitial))
        network_.Show(AdUnit::Interstitial);
    else
        AdShowFailedEvent("No advert is ready");
}

void AdController::AdClosedEvent() {
    if (!std::exchange(RewardedVideoIsShowing, false))
        return;
    GC.SwitchAudioListener(true);
    ++GC.DataC->Data.Stats.TotalVideoAdCount;
    // The flag is already down here, so the handler may itself ask for another video.
    RunOnce(RewardedVideoFinishHandler, true);
}

void AdController::AdShowFailedEvent(const QString& error) {
    AdLoadFailedEvent(error);
    if (!std::exchange(RewardedVideoIsShowing, false))
        return;
    GC.SwitchAudioListener(true);
    RunOnce(RewardedVideoFinishHandler, false);
}

void AdController::AdLoadFailedEvent(const QString& error) {
    OwnDebug::LogError("AdShowFailedEvent " + error);
}

} // namespace fablewick
