#include "engine/read/LargeBlock.h"

#include <sys/mman.h>

#include <cstdint>

namespace engine {

namespace {
constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
}  // namespace

void adviseHugePages(void* data, std::size_t bytes) noexcept {
  // Only pages wholly inside the block: memory around it is not ours to advise on.
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
  if (start + bytes < start || end <= first) return;
  // Refused where huge pages are unavailable, which changes nothing but the speed.
  madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace engine
