#pragma once
// The heap memory a stretch of code uses, counted by AddressSanitizer's allocation hooks over every
// allocation of the process (the engine libraries' included): the most it held at once beyond
// what was held when it began, and all it allocated. Without AddressSanitizer nothing is counted:
// available() says so, and a test skips.

#include <cstdint>

namespace tests::support {

class HeapUse {
 public:
  HeapUse();
  ~HeapUse();
  HeapUse(const HeapUse&) = delete;
  HeapUse& operator=(const HeapUse&) = delete;

  static bool available();
  // The peak of the bytes held beyond those held at construction, so far.
  std::int64_t peakBytes() const;
  // The bytes of every allocation since construction, freed or not.
  std::int64_t allocatedBytes() const;
};

}  // namespace tests::support
