#include "tests/support/HeapUse.h"

#include <atomic>
#include <cstddef>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocator interface; GCC ships the runtime but not this header.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onAllocate)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#define BRENLOW_HEAP_HOOKS 1
#else
#define BRENLOW_HEAP_HOOKS 0
#endif

namespace tests::support {
namespace {

// The hooks run inside every malloc and free, on any thread: plain atomics, nothing allocates.
std::atomic<std::int64_t> held{0};
std::atomic<std::int64_t> peak{0};
std::atomic<std::int64_t> allocated{0};
std::atomic<bool> counting{false};

#if BRENLOW_HEAP_HOOKS
void onAllocate(const volatile void*, std::size_t size) {
  if (!counting.load(std::memory_order_relaxed)) return;
  allocated.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
  const std::int64_t now =
      held.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed) +
      static_cast<std::int64_t>(size);
  std::int64_t seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

void onFree(const volatile void* pointer) {
  if (!counting.load(std::memory_order_relaxed) || pointer == nullptr) return;
  // A block allocated before counting began lowers the count when freed: measure a stretch that
  // frees little of what it found.
  held.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(pointer)),
                 std::memory_order_relaxed);
}

struct HooksInstalled {
  HooksInstalled() { __sanitizer_install_malloc_and_free_hooks(onAllocate, onFree); }
};
#endif

}  // namespace

bool HeapUse::available() { return BRENLOW_HEAP_HOOKS != 0; }

HeapUse::HeapUse() {
#if BRENLOW_HEAP_HOOKS
  static const HooksInstalled hooks;
#endif
  if (counting.load()) throw std::logic_error("one HeapUse at a time");
  held = 0;
  peak = 0;
  allocated = 0;
  counting = true;
}

HeapUse::~HeapUse() { counting = false; }

std::int64_t HeapUse::peakBytes() const { return peak.load(); }

std::int64_t HeapUse::allocatedBytes() const { return allocated.load(); }

}  // namespace tests::support
