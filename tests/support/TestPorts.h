#pragma once

#include <QtGlobal>

namespace fablewick {

/// A loopback port that no TCP or UDP socket holds now. It lies below the range the system hands out to
/// outgoing connections and to listeners on port 0, so a test server that is switched off and on again finds
/// its port still free even while other tests connect all around it.
quint16 FreeTestPort();

} // namespace fablewick
