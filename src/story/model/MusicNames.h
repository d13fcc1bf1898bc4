#pragma once

namespace fablewick {

/// The clips of a book's base resources, in the order of EMusicType after Silence.
inline constexpr const char* MusicClipNames[] = {"adventure", "romantic", "drama", "battle", "fear"};

} // namespace fablewick
