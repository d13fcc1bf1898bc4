#pragma once

namespace fablewick {

/// Lets screen readers see the stage as a list of its shown labels, buttons and fields.
void InstallAccessibility();

} // namespace fablewick
