#pragma once

namespace bawl::platform {

// Call once, at the start. Left to itself, the allocator takes each decoded picture that is freed as a reason to keep
// more memory, and the game ends up holding some fifty megabytes that it does not use.
void ReturnLargeBlocksWhenFreed();

// Gives the system back the free pages between the blocks still in use, which only the top of the heap returns by
// itself, and unloads the video libraries when no video is open. Meant for after much has been freed at once, as when a
// scene goes.
void ReturnFreeMemory();

}  // namespace bawl::platform
