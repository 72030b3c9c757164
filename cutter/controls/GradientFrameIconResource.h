#pragma once
// The frame's header icon, read from the program's own bitmap resources: a 40-byte bitmap header
// followed directly by bottom-up rows of 4-byte pixels (blue, green, red, alpha).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "winport/gdi/Bitmap.h"
#include "winport/ui/PropertyValue.h"

namespace cutter::controls {

struct IconResourceImage {
  std::int32_t width;
  std::int32_t height;
  std::span<const std::byte> pixels;  // width x 4 x height bytes, bottom row first
};

// The icon held in a bitmap resource, or nullopt unless the header is a plain 32-bit bitmap
// (header size 40, one plane, 32 bits, no compression, positive width and height) and the
// resource holds all of its pixel bytes.
std::optional<IconResourceImage> parseIconResource(std::span<const std::byte> resource);

// Whether an IconResID value means "no icon": empty, or a number (or numeric text) equal to 0.
bool namesNoIcon(const winport::ui::PropertyValue& iconResId);

// The icon named by an IconResID value as a new 32-bit DIB section, or a null bitmap when the
// program's file cannot be read or the resource is missing or unusable. A number (or numeric text)
// names the resource "#<number>"; any other text is a resource name. A value that has no text
// form throws winport::ui::PropertyTypeError.
winport::gdi::Bitmap loadIconResource(const winport::ui::PropertyValue& iconResId);

}  // namespace cutter::controls
