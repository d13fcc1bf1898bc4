#pragma once

#include "platform/base/Callback.h"

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

// The five outside services that the application reports to. None of them answers or fails.

namespace fablewick {

using EventValue = std::variant<std::int64_t, double, QString>;
using EventParameters = std::vector<std::pair<QString, EventValue>>;
using EventResources = std::map<QString, int>;

struct Payment {
    QString transactionId;
    double price = 0;
    QString productId;
    QString currency;
};

class ProductAnalytics {
public:
    enum class TutorialState { Start, Finish, Skipped };

    virtual ~ProductAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void StartPush() = 0;
    virtual QString DeviceId() const = 0;

    virtual void CustomEvent(const QString& name, const EventParameters& parameters) = 0;
    virtual void Tutorial(TutorialState state) = 0;
    virtual void TutorialStep(int step) = 0;
    virtual void StartProgression(const QString& name, const EventResources& earned,
                                  const EventResources& spent) = 0;
    virtual void EndProgression(const QString& name, bool successful, const EventResources& earned,
                                const EventResources& spent) = 0;
    virtual void RealPayment(const Payment& payment) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
};

/// The first attribution service, which knows events by their tokens.
class TokenAttribution {
public:
    virtual ~TokenAttribution() = default;

    /// In the production environment, logging only its errors.
    virtual void Start(const QString& appToken) = 0;
    virtual void TrackEvent(const QString& eventToken, const std::optional<Payment>& revenue = {}) = 0;
};

/// The second attribution service, which starts by itself.
class RichAttribution {
public:
    virtual ~RichAttribution() = default;

    virtual void TrackRichEvent(const QString& name, const EventParameters& parameters) = 0;
};

class PurchaseTracker {
public:
    virtual ~PurchaseTracker() = default;

    virtual void Start(const QString& key) = 0;
    virtual void TrackPurchase(const Payment& product) = 0;
};

/// The entries of the link through which the application was installed, "target_url" among them.
using AppLinkResult = std::optional<std::map<QString, QString>>;

class FacebookEvents {
public:
    virtual ~FacebookEvents() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Action onReady) = 0;
    virtual void ActivateApp() = 0;
    virtual void FetchDeferredAppLink(Callback<AppLinkResult> onResult) = 0;
    virtual void LogAppEvent(const QString& name, const EventParameters& parameters = {}) = 0;
    virtual void LogPurchase(double amount, const QString& currency, const EventParameters& parameters) = 0;
};

struct AnalyticsServices {
    ProductAnalytics& product;
    TokenAttribution& firstAttribution;
    RichAttribution& secondAttribution;
    PurchaseTracker& tracker;
    FacebookEvents& facebook;
};

} // namespace fablewick
