#include "platform/memory.h"

#include <malloc.h>

#include "platform/video/libav.h"

namespace bawl::platform {

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // Both are above what a frame allocates, so that no frame goes to the system for its memory.
  constexpr int kLargeBlock = 2 << 20, kSpareKept = 16 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kSpareKept);
  // One heap for every thread. Otherwise each thread that decodes a picture or a film, or draws, keeps a heap of its
  // own, and what it frees there stays with it: some thirty megabytes after a film, and more after every minigame.
  mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnFreeMemory() {
  Libav::UnloadUnused();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace bawl::platform
