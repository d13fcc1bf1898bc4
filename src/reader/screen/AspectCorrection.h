#pragma once

namespace fablewick {

class Node;
struct ReaderContext;

/// Fits a template that was laid out for 9:16 to the screen. It has to run before any concern notes
/// where its parts rest.
void AdaptToScreen(ReaderContext& context, Node& balancePlate);

} // namespace fablewick
