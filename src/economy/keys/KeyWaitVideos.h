#pragma once

#include "core/analytics/model/EventRecords.h"
#include "core/widgets/View.h"
#include "economy/keys/KeysController.h"

namespace fablewick {

struct AdLoadData;

/// Cuts the wait for a key by a video, four times in 24 hours; after that it offers the first key pack.
class KeyWaitVideos : public QObject {
    Q_OBJECT

public:
    static constexpr int ReduceWaitingMaxCount = 4;

    KeyWaitVideos(GameController& gc, KeysController& keys) : GC(gc), keys_(keys) {}

    void Request();

    Q_INVOKABLE void BuyTicketsFromReduceWaitingWindow();
    void SetReduceWaitingSuccessPurchaseState() { ReduceWaitingAnalyticsData.PlayerSuccessPurchase = true; }
    Q_INVOKABLE void CloseReduceWaitingLimitWindow();

private:
    void CheckWindow();
    void Proceed(bool newWindow);
    void StartWindow();
    void Announce(ReduceKeysWaitingResultE result);
    void OpenReduceWaitingLimitWindow();
    /// Ends the request with a message.
    void Say(const QString& key) const;
    AdLoadData& Allowance() const;

    GameController& GC;
    KeysController& keys_;
    View ReduceWaitingWindowRoot{"ReduceWaitingWindow", Layer::Offers, this};
    Analytics_ReduceTicketsWaitingData ReduceWaitingAnalyticsData;
    /// The request's internet check is running.
    bool ReduceWaitingPreparationPerfoming = false;
};

} // namespace fablewick
