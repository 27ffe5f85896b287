#include "platform/native/LargeBlocks.h"

#include <malloc.h>

namespace zv::platform {

void ReturnLargeBlocksToTheSystem() {
  constexpr int kLargeBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace zv::platform
