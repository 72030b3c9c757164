#pragma once
// The contract of the test server library: two classes that each tell a number.

#include "winport/com/Unknown.h"

namespace winport::com::test {

class Numbered : public Unknown {
 public:
  virtual Status Number(int* value) = 0;

 protected:
  ~Numbered() = default;
};

inline constexpr Guid kIidNumbered{
    0x6A0C1F0E, 0x52B4, 0x4B8E, {0x9A, 0x10, 0x3C, 0x2E, 0x51, 0x7D, 0x0B, 0x01}};
inline constexpr Guid kClsidOne{
    0x6A0C1F0E, 0x52B4, 0x4B8E, {0x9A, 0x10, 0x3C, 0x2E, 0x51, 0x7D, 0x0B, 0x11}};
inline constexpr Guid kClsidTwo{
    0x6A0C1F0E, 0x52B4, 0x4B8E, {0x9A, 0x10, 0x3C, 0x2E, 0x51, 0x7D, 0x0B, 0x12}};

}  // namespace winport::com::test
