/*
 * Sets two glibc malloc thresholds for the whole process, which also switches off their automatic
 * adjustment.
 */
#include "platform/native/LargeBlocks.h"

#include <malloc.h>

namespace zv::platform {

void ReturnLargeBlocksToTheSystem() {
  constexpr int kLargeBlockBytes = 1 << 20;
  constexpr int kKeptFreeBytes = 2 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

}  // namespace zv::platform
