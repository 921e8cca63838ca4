#include "platform/memory.h"

#include <malloc.h>

namespace bawl::platform {

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // Both are above what a frame allocates, so that no frame goes to the system for its memory.
  constexpr int kLargeBlock = 2 << 20, kSpareKept = 16 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kSpareKept);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace bawl::platform
