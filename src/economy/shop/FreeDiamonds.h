#pragma once

#include "platform/base/Callback.h"

namespace fablewick {

class GameController;
struct AdLoadData;

/// A diamond for a video, eight times in a window of 24 hours of network time.
class FreeDiamonds : public QObject {
public:
    static constexpr int BONUS_DIAMONDS_COUNT = 8;

    explicit FreeDiamonds(GameController& gc) : GC(gc) {}

    int GetAvailableDiamondsCount() const;
    /// Until the window ends.
    int GetFreeDiamondSeconds() const;
    /// Ends in a message to the player, whatever happens.
    void Request(Action onRewarded);

private:
    void CheckWindow();
    void StartWindow();
    void ShowVideo();
    void Reward();
    void Say(const QString& key) const;
    AdLoadData& Allowance() const;

    GameController& GC;
    Action onRewarded_;
};

} // namespace fablewick
