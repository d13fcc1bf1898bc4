#pragma once

namespace fablewick {

class GameController;

/// Closes the topmost screen; on the bare menu, asks whether to leave.
void HandleBackKey(GameController& GC);

} // namespace fablewick
