#pragma once

#include "platform/loop/Component.h"
#include "platform/services/Analytics.h"

namespace fablewick {

struct Platform;

/// Stands in for the five analytics services. Each call is one JSON line in analytics/<service>.jsonl of
/// the data folder; nothing leaves the machine. The setting "deeplink.url" is the deferred app link.
class AnalyticsFiles : public Component {
public:
    explicit AnalyticsFiles(Platform& platform);
    ~AnalyticsFiles() override;

    AnalyticsServices Services();

private:
    struct Files;
    std::unique_ptr<Files> files_;
};

} // namespace fablewick
