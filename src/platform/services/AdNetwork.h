#pragma once

#include <QString>

namespace fablewick {

enum class AdUnit { RewardedVideo, Interstitial };

/// The video-advertising mediation. It answers on a later frame.
class AdNetwork {
public:
    class Listener {
    public:
        /// At the advert's end or before it.
        virtual void AdClosedEvent() = 0;
        virtual void AdShowFailedEvent(const QString& error) = 0;
        virtual void AdLoadFailedEvent(const QString& error) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AdNetwork() = default;

    virtual void Init(const QString& appKey, AdUnit unit, Listener& listener) = 0;
    virtual void ValidateIntegration() = 0;
    virtual bool IsReady(AdUnit unit) const = 0;
    virtual void Show(AdUnit unit) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

} // namespace fablewick
