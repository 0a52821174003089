// Sets the thresholds of the C library's allocator, which would otherwise rise with each picture freed.
#include "hosts/common/memory.h"

#include <malloc.h>

namespace pasture {

void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int largeBlockBytes = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

} // namespace pasture
