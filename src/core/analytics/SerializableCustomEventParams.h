#pragma once

#include "platform/services/Analytics.h"

namespace fablewick {

/// The parameters of one custom event, in order. A flag is the number 1 or 0.
class SerializableCustomEventParams {
public:
    SerializableCustomEventParams(std::initializer_list<EventParameters::value_type> parameters = {})
        : OriginObject(parameters) {}

    void AddParam(const QString& key, EventValue value) { OriginObject.emplace_back(key, std::move(value)); }
    const EventParameters& GetOriginObject() const { return OriginObject; }
    void PrintParams() const;

private:
    EventParameters OriginObject;
};

} // namespace fablewick
