#pragma once
// The message-box object of another vendor as its callers see it: created by class id, it shows a
// text with a button-and-icon code in the Windows message-box style and a title. Callers need only
// this interface; the object itself lives in whichever program serves the class
// (MessageBoxObject.h).

#include <cstdint>

#include "winport/com/Unknown.h"

namespace msgbox {

inline constexpr winport::com::Guid kClsidMessageBoxObject{
    0x73EE210D, 0xCC3D, 0x4E02, {0xA3, 0x8A, 0x93, 0x4C, 0xD4, 0x1A, 0x61, 0xF9}};
inline constexpr winport::com::Guid kIidMessageBoxObject{
    0xB427E11F, 0x16FB, 0x4127, {0xA0, 0x2B, 0x52, 0xA8, 0x8E, 0xE5, 0x76, 0x8E}};

class IMessageBoxObject : public winport::com::Unknown {
 public:
  // Shows `text` (UTF-8) titled `title` with the buttons and icon of `style` (0: OK; 16: OK and a
  // stop icon) and returns when it is closed. `reserved` is 0 and `picture` null: the stand-in
  // draws no picture of its own. *answer, when answer is not null, receives the button's code.
  virtual winport::com::Status Show(const char* text, std::int32_t style, const char* title,
                                    std::int32_t reserved, winport::com::Unknown* picture,
                                    std::int32_t* answer) = 0;

 protected:
  ~IMessageBoxObject() = default;
};

}  // namespace msgbox
