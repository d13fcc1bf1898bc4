#pragma once

namespace fablewick {

class Journey;

/// The bytes in use in the main thread's heap, read from malloc_info: what that heap holds from the system,
/// less its free chunks. The network's threads allocate in heaps of their own, so that their buffers, which
/// come and go in real time, do not move this reading. Zero where another allocator stands in for malloc's.
double MainHeapInUse();

/// The main heap once the replies awaited have come and been drawn, the script engine has collected what
/// nothing holds and the objects let go have been deleted: the least of three readings a tenth of a second
/// apart. Without the collection a reading swings by a megabyte or two with the engine's own rhythm.
double SettledMainHeap(Journey& journey);

} // namespace fablewick
