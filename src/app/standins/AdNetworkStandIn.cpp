/*
 * Plays a pretend advert and reports its end to the listener given to Init. Show starts the Play
 * routine for a unit that Init marked as loaded; Close and Fail stop it, hide the view and post
 * the event to the loop, so the listener is not called directly from them.
 */
#include "app/standins/AdNetworkStandIn.h"

#include "core/texts/Localiz.h"
#include "platform/Platform.h"
#include "platform/base/Log.h"

namespace fablewick {

void AdNetworkStandIn::Init(const QString& appKey, AdUnit unit, Listener& listener) {
    listener_ = &listener;
    const bool rewarded = unit == AdUnit::RewardedVideo;
    // An empty key or a switched-off setting leaves the unit unloaded. Only the interstitial then
    // reports a failure; a rewarded video just stays not ready.
    if (!appKey.isEmpty() && platform_.settings.Flag(rewarded ? "ads.rewarded" : "ads.interstitial"))
        loaded_.insert(unit);
    else if (!rewarded)
        platform_.loop.Post(this, [this] { listener_->AdLoadFailedEvent("No ads to show"); });
}

void AdNetworkStandIn::ValidateIntegration() {
    Log::Info(Format("The stand-in ad network has {0} kinds of advert ready", loaded_.size()));
}

void AdNetworkStandIn::Show(AdUnit unit) {
    if (!IsReady(unit))
        return Fail();
    advert_.SetText("Kind",
                    Localiz::G(unit == AdUnit::RewardedVideo ? "AdvertRewarded" : "AdvertInterstitial"));
    advert_.Show();
    playing_ = StartRoutine(Play());
}

Routine AdNetworkStandIn::Play() {
    constexpr double Length = 4;
    // A pause adds 0 to the time played, so the advert goes on from the same point. After 1 of 4
    // seconds the fill is 0.25.
    for (double played = 0; played < Length; played += paused_ ? 0 : platform_.loop.DeltaTime()) {
        advert_.Part<Picture>("Fill").SetFillAmount(played / Length);
        co_await NextFrame();
    }
    Close();
}

void AdNetworkStandIn::Close() {
    playing_.Stop();
    advert_.Hide();
    platform_.loop.Post(this, [this] { listener_->AdClosedEvent(); });
}

void AdNetworkStandIn::Fail() {
    playing_.Stop();
    advert_.Hide();
    platform_.loop.Post(this, [this] { listener_->AdShowFailedEvent("The advert could not be played"); });
}

} // namespace fablewick
