#pragma once

#include "platform/base/Result.h"
#include "platform/loop/Component.h"

namespace fablewick {

class Http;

/// A GET, as a routine of its caller, that ends in the error "timeout" after that much frame time.
Routine GetWithin(double seconds, Http& http, QString address, Callback<Result<QByteArray>> onEnd);

} // namespace fablewick
