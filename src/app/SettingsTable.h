#pragma once

#include "platform/base/Settings.h"

namespace fablewick {

/// Every setting of the application at its default. The addresses point at the local server.
Settings DefaultSettings();

} // namespace fablewick
