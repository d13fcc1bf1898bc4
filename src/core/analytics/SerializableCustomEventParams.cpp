#include "core/analytics/SerializableCustomEventParams.h"

#include "core/log/OwnDebug.h"

namespace fablewick {

void SerializableCustomEventParams::PrintParams() const {
    QString line;
    for (const auto& [key, value] : OriginObject)
        line +=
            key + " = " + std::visit([](const auto& held) { return FormatArg(held).Text(); }, value) + u'\n';
    OwnDebug::Log(line);
}

} // namespace fablewick
