#pragma once

#include "platform/loop/Component.h"
#include "platform/services/AdNetwork.h"

namespace fablewick {

class GameController;

/// Shows video adverts, one at a time: a rewarded video when one is ready, else an interstitial.
class AdController : public Component, private AdNetwork::Listener {
public:
    AdController(GameController& gc, AdNetwork& network) : GC(gc), network_(network) {}

    void Init();
    bool CheckRewardedVideo();
    bool CheckAnyVideo();
    /// The handler gets true when the advert closed, however early, and false when none could be shown.
    /// While another is on screen the request is dropped.
    void ShowRewardedVideo(Callback<bool> handler);

private:
    void AdClosedEvent() override;
    void AdShowFailedEvent(const QString& error) override;
    void AdLoadFailedEvent(const QString& error) override;

    GameController& GC;
    AdNetwork& network_;
    bool Initalized = false;
    bool RewardedVideoIsShowing = false;
    Callback<bool> RewardedVideoFinishHandler;
};

} // namespace fablewick
