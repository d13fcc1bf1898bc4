/*
 * Writes analytics calls to journals on disk, one file per service. A call on a service class
 * becomes a Journal::Write, which stamps the time and appends a line; the ToJson overloads turn
 * event parameters and payments into its data. The services share no journal state, since each has
 * a Journal of its own. AnalyticsFiles owns them all and hands them out through Services.
 */
#include "app/standins/AnalyticsFiles.h"

#include "platform/Platform.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"

#include <QCryptographicHash>

namespace fablewick {
namespace {

using Json::FromText;

// The visitor converts whichever type the variant holds, so a type added to it needs a matching
// Json::ToValue.
Json::Value ToJson(const EventParameters& parameters) {
    Json::Object object;
    for (const auto& [key, value] : parameters)
        object[key.toStdString()] = std::visit([](const auto& held) { return Json::ToValue(held); }, value);
    return object;
}

Json::Value ToJson(const Payment& payment) {
    return Json::Object{{"transactionId", FromText(payment.transactionId)},
                        {"price", payment.price},
                        {"productId", FromText(payment.productId)},
                        {"currency", FromText(payment.currency)}};
}

class Journal {
public:
    // Keeps a reference to the platform's clock, so the platform must outlive the journal. The
    // service name becomes the file name: "product" writes analytics/product.jsonl.
    Journal(const Platform& platform, const QString& service)
        : clock_(platform.clock), path_(platform.dataFolder->PathOf("analytics/" + service + ".jsonl")) {}

protected:
    // All four keys are on every line: a call without a name or data writes an empty text and an
    // empty object.
    void Write(const char* call, const QString& name = "", Json::Value data = Json::Object()) const {
        const Json::Object line{{"time", FromText(clock_.UtcNow().ToIso())},
                                {"call", call},
                                {"name", FromText(name)},
                                {"data", std::move(data)}};
        const Status written = AppendToFile(path_, Json::Write(line) + '\n');
        // Once, not for every event, until the file takes one again.
        if (!written && !std::exchange(losing_, true))
            Log::Warning("Analytics events are lost: " + written.Message());
        if (written)
            losing_ = false;
    }

    const QString& Path() const { return path_; }

private:
    const Clock& clock_;
    QString path_;
    // Mutable because Write is const. The first failed write finds false and warns, the next ones
    // find true and stay quiet, and a successful write sets it back.
    mutable bool losing_ = false;
};

// Journal is a private base, here and in the other services, so users of the interface cannot
// reach Write.
class ProductFile : public ProductAnalytics, Journal {
public:
    explicit ProductFile(const Platform& platform) : Journal(platform, "product") {}

    void Initialize() override { Write("initialize"); }
    void StartPush() override { Write("startPush"); }
    /// One data folder is one device.
    QString DeviceId() const override {
        // Hashes the journal's path, not its contents, so the id survives a restart but changes
        // with the path. It is 32 hex digits long.
        return QCryptographicHash::hash(Path().toUtf8(), QCryptographicHash::Md5).toHex();
    }

    void CustomEvent(const QString& name, const EventParameters& parameters) override {
        Write("event", name, ToJson(parameters));
    }
    void Tutorial(TutorialState state) override {
        // Indexed by the enum's number, so the texts must keep the order of TutorialState, and a
        // new state needs an entry here.
        constexpr const char* names[] = {"start", "finish", "skipped"};
        Write("tutorial", names[int(state)]);
    }
    // Shares the call "tutorial" with the states above; step 3 is written with the name "3".
    void TutorialStep(int step) override { Write("tutorial", QString::number(step)); }
    void StartProgression(const QString& name, const EventResources& earned,
                          const EventResources& spent) override {
        Write("startProgression", name,
              Json::Object{{"earned", Json::ToValue(earned)}, {"spent", Json::ToValue(spent)}});
    }
    void EndProgression(const QString& name, bool successful, const EventResources& earned,
                        const EventResources& spent) override {
        Write("endProgression", name,
              Json::Object{{"successful", successful},
                           {"earned", Json::ToValue(earned)},
                           {"spent", Json::ToValue(spent)}});
    }
    void RealPayment(const Payment& payment) override {
        Write("payment", payment.productId, ToJson(payment));
    }
    void SetUserProperty(const QString& name, const QString& value) override {
        Write("userProperty", name, FromText(value));
    }
};

class FirstAttributionFile : public TokenAttribution, Journal {
public:
    explicit FirstAttributionFile(const Platform& platform) : Journal(platform, "attribution-1") {}

    void Start(const QString&) override { Write("start"); }
    void TrackEvent(const QString& eventToken, const std::optional<Payment>& revenue) override {
        // An event without revenue still gets its line, with an empty object as data.
        Write("event", eventToken, revenue ? ToJson(*revenue) : Json::Object());
    }
};

class SecondAttributionFile : public RichAttribution, Journal {
public:
    explicit SecondAttributionFile(const Platform& platform) : Journal(platform, "attribution-2") {}

    void TrackRichEvent(const QString& name, const EventParameters& parameters) override {
        Write("event", name, ToJson(parameters));
    }
};

class TrackerFile : public PurchaseTracker, Journal {
public:
    explicit TrackerFile(const Platform& platform) : Journal(platform, "tracker") {}

    void Start(const QString&) override { Write("start"); }
    void TrackPurchase(const Payment& product) override {
        Write("purchase", product.productId, ToJson(product));
    }
};

class FacebookFile : public FacebookEvents, Journal {
public:
    FacebookFile(const Platform& platform, Component& owner)
        : Journal(platform, "facebook"), owner_(owner), link_(platform.settings.Text("deeplink.url")) {}

    bool IsInitialized() const override { return initialized_; }
    void Initialize(Action onReady) override {
        owner_.After(0, [this, onReady] {
            // Set before onReady runs, so that the callback already finds IsInitialized() true.
            initialized_ = true;
            Run(onReady);
        });
    }
    void ActivateApp() override { Write("activate"); }
    void FetchDeferredAppLink(Callback<AppLinkResult> onResult) override {
        owner_.After(0, [this, onResult] {
            // Without a link the callback still gets an answer, an empty result.
            onResult(link_.isEmpty() ? AppLinkResult() : AppLinkResult({{"target_url", link_}}));
        });
    }
    void LogAppEvent(const QString& name, const EventParameters& parameters) override {
        Write("event", name, ToJson(parameters));
    }
    void LogPurchase(double amount, const QString& currency, const EventParameters& parameters) override {
        Write("purchase", currency, Json::Object{{"amount", amount}, {"parameters", ToJson(parameters)}});
    }

private:
    // This class is no Component, so it borrows After from the AnalyticsFiles that holds it.
    Component& owner_;
    QString link_;
    bool initialized_ = false;
};

} // namespace

struct AnalyticsFiles::Files {
    ProductFile product;
    FirstAttributionFile firstAttribution;
    SecondAttributionFile secondAttribution;
    TrackerFile tracker;
    FacebookFile facebook;
};

// The Facebook file gets *this while the object is still being built. That works because it only
// stores the reference, and the Component base is already constructed.
AnalyticsFiles::AnalyticsFiles(Platform& platform)
    : files_(new Files{ProductFile(platform), FirstAttributionFile(platform), SecondAttributionFile(platform),
                       TrackerFile(platform), FacebookFile(platform, *this)}) {}

// Defined here, where Files is a complete type; the unique_ptr could not delete it from the
// header.
AnalyticsFiles::~AnalyticsFiles() = default;

AnalyticsServices AnalyticsFiles::Services() {
    // Filled by position, so the order must follow that of AnalyticsServices.
    return {files_->product, files_->firstAttribution, files_->secondAttribution, files_->tracker,
            files_->facebook};
}

} // namespace fablewick
