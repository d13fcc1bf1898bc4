#pragma once

#include "platform/base/Callback.h"

namespace fablewick {

/// Ends the program on TERM, INT and HUP as its own quit does: the signal only wakes the event loop,
/// which then runs the quit, so that what waits is saved and the program ends with status 0. Called
/// once, with the application made; later calls change the quit.
void QuitOnSignals(Action quit);

/// The signal that ended the program, or none when it ended otherwise.
const char* QuitSignalName();

} // namespace fablewick
