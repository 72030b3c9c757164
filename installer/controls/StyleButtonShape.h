#pragma once
// The window shape of each StyleButton look, and the rectangle its focus is shown on.

#include <cstdint>

#include "winport/gdi/Geometry.h"
#include "winport/gdi/Region.h"

namespace installer::controls {

// The shape of a width x height button of that ButtonType: the rectangle with its corner pixels
// cut (types 1 and 14 one pixel, 3 and 4 three pixels, 5 only the top-right and bottom-left),
// the inscribed ellipse (13), or the whole rectangle (every other value).
winport::gdi::Region BuildWindowShape(std::int32_t buttonType, std::int32_t width,
                                      std::int32_t height);

// The client rectangle inset on every side by 3 pixels (types 7 to 13), by 5 and then moved one
// pixel right and down (14), or by 4 (every other value).
winport::gdi::Rect focusRectFor(std::int32_t buttonType, const winport::gdi::Rect& client);

}  // namespace installer::controls
