// Keeps the process small. For hosts that have a process to themselves.
#pragma once

namespace pasture {

// Left alone, the C library holds on to the memory of decoded pictures, once over for each decoding thread.
// Call it before any thread starts.
void returnLargeBlocksWhenFreed();

} // namespace pasture
