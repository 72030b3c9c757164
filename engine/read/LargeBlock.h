#pragma once
// Filling a caller's large, freshly allocated block costs one page fault per 4 KiB page touched,
// and on a virtual machine each fault is dear: for a cut of several minutes that outweighs the
// decoding. Asking for transparent huge pages first makes it one fault per 2 MiB instead.

#include <cstddef>

namespace engine {

// A hint only (the contents stay as they are): asks the kernel to back the whole 2 MiB pages
// inside [data, data + bytes) with huge pages. Does nothing for blocks too small to hold one.
void adviseHugePages(void* data, std::size_t bytes) noexcept;

}  // namespace engine
