// Sets up the C library's allocator. The bench's memory and cold build figures both hang on these numbers.
#include "hosts/common/memory.h"

#include <malloc.h>

namespace pasture {

void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    // Smaller blocks stay in one heap for the next scene to use, since fresh pages are slow to come by.
    constexpr int largeBlockBytes = 1'500'000;
    constexpr int spareHeapBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, spareHeapBytes);
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace pasture
