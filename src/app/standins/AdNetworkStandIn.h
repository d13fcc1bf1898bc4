#pragma once

#include "core/widgets/View.h"
#include "platform/loop/Component.h"
#include "platform/services/AdNetwork.h"

#include <set>

namespace fablewick {

struct Platform;

/// The desktop's ad network: a short advert that runs to its end, is closed, or is made to fail.
class AdNetworkStandIn : public Component, public AdNetwork {
    Q_OBJECT

public:
    explicit AdNetworkStandIn(Platform& platform) : platform_(platform) {}

    void Init(const QString& appKey, AdUnit unit, Listener& listener) override;
    void ValidateIntegration() override;
    bool IsReady(AdUnit unit) const override { return loaded_.contains(unit); }
    void Show(AdUnit unit) override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }

    Q_INVOKABLE void Close();
    Q_INVOKABLE void Fail();

private:
    Routine Play();

    Platform& platform_;
    Listener* listener_ = nullptr;
    std::set<AdUnit> loaded_;
    bool paused_ = false;
    RoutineHandle playing_;
    View advert_{"Advert", Layer::Phone, this};
};

} // namespace fablewick
