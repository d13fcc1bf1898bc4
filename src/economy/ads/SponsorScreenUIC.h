#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

/// Stands before a chapter: counts down to an advert, and offers VIP instead.
/// In the separate edition it shows the main edition's trailer.
class SponsorScreenUIC : public Component {
    Q_OBJECT

public:
    explicit SponsorScreenUIC(GameController& gc) : GC(gc) {}

    /// The handler goes on to the chapter.
    void Launch(Action endHandler);
    Q_INVOKABLE void Skip();
    Q_INVOKABLE void Download();
    /// Resumes the countdown that Skip paused.
    void Continue() { Paused = false; }
    void Close(bool afterBuyingSubscription);
    bool isOpened() const { return isOpenedState; }
    void Adapt();

protected:
    void Update(float deltaTime) override;

private:
    View& GetRootGO();
    void ShowProgress();
    void ShowAd();
    void GoOn();

    GameController& GC;
    View Normal_RootGO{"SponsorScreen", Layer::Sponsor, this};
    View SeparateVersion_RootGO{"TrailerScreen", Layer::Sponsor, this};
    float TimerLength = 0;
    float Progress = 0;
    bool Paused = false;
    bool Ended = false;
    bool isOpenedState = false;
    Action EndHandler;
};

} // namespace fablewick
