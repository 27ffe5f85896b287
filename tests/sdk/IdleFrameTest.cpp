/*
 * Counts heap allocations to prove that the SDK, once settled, allocates nothing in an idle frame.
 * The replaced operators serve the whole program, and the test compares the count before and after
 * a number of frames.
 */
#include <cstdlib>
#include <new>

#include "sdk/core/data/UserData.h"
#include "tests/sdk/SdkTest.h"

namespace {

// One count per thread, so allocations on other threads don't disturb the measurement.
thread_local int64_t allocationCount = 0;

}  // namespace

// These replace the allocator of the whole test program with one that counts.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocationCount;
  // `malloc(0)` may return null, which would be taken for a lack of memory.
  return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new(size_t size) {
  // Goes through the counting form above, so each allocation is counted once.
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace zv::sdk {
namespace {

TEST_F(SdkTest, AnIdleFrameAllocatesNothing) {
  const auto allocationsOf = [this](int frames) {
    const int64_t before = allocationCount;
    Step(frames);
    return allocationCount - before;
  };
  // Consent is stored ahead, so that the SDK can start without a key being pressed.
  BootSdk([] { UserData::Save("USER_CONSENT", true); });
  ASSERT_GT(allocationsOf(1), 0) << "the first frame is busy, so the count must see it";
  ASSERT_TRUE(
      StepUntil([] { return TembrixSDK::IsEventEmitted(events::kAnalyticsInitialized, events::kFetchingCompleted); }));
  TembrixSDK::TrackAppBecameAvailableToInteract();
  TembrixSDK::TrackLevelStart();
  // Gives the work begun by the two calls above time to end before counting.
  StepSeconds(3);

  EXPECT_EQ(allocationsOf(300), 0);
}

}  // namespace
}  // namespace zv::sdk
