/*
 * Counts this thread's allocations while an event with 39 live listeners is raised, and expects
 * none.
 */
#include "core/events/events_manager.h"
#include "tests/support/engine_test.h"

// AddressSanitizer lets a program watch its own allocations.
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>

namespace bawl {
namespace {

thread_local int allocations = 0;

using EventBusTest = EngineTest;

TEST_F(EventBusTest, RaisingAllocatesNothing) {
  int total = 0;
  for (int i = 0; i < 40; ++i) Place().Listen(EventsManager::OnChangeMoney, [&](int money) { total += money; });
  // One of the 40 listeners goes, so raising 1 must add up to 39.
  stage->Child(3).Destroy();
  __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                            [](const volatile void*) {});
  Place();
  // Proves that the hook counts, and resets the counter just before the raise.
  ASSERT_GT(std::exchange(allocations, 0), 0);
  EventsManager::CastChangeMoney(1);
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(total, 39);
}

}  // namespace
}  // namespace bawl
#endif
