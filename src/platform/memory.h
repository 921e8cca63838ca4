#pragma once

namespace bawl::platform {

// Call once, at the start. Left to itself, the allocator takes each decoded picture that is freed as a reason to keep
// more memory, and the game ends up holding some fifty megabytes that it does not use.
void ReturnLargeBlocksWhenFreed();

}  // namespace bawl::platform
