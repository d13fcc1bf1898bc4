#pragma once

#include <QtGlobal>

namespace fablewick {

/// A loopback port that no TCP or UDP socket holds now and that no other test takes while this process lives.
/// It lies below the range the system hands out to outgoing connections and to listeners on port 0, so a test
/// server that is switched off and on again finds its port still free even while other tests run all around
/// it.
quint16 FreeTestPort();

/// Takes that port for this process, as FreeTestPort does; false if another test has it or a socket holds it.
bool TakeTestPort(quint16 port);

} // namespace fablewick
