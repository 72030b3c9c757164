#pragma once
// Lays one picture onto a device context pixel by pixel: the mask colour stays transparent, and
// the picture can be drawn as a one-colour silhouette (of its dark pixels only, if asked), in
// grey, or blended two to one with what lies under it.

#include <optional>

#include "winport/gdi/Colour.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/ui/Picture.h"

namespace installer::controls {

struct PictureTreatment {
  std::optional<winport::gdi::Colour> silhouette;  // every drawn pixel in this colour
  bool darkOnly = false;   // a silhouette of the pixels whose R + G + B is at most 384
  bool greyscale = false;  // 0.3 R + 0.59 G + 0.11 B
  bool blend = false;      // (2 x picture + background) / 3
};

// Draws `picture` at (x, y) in `width` x `height` pixels, its top-left part, unscaled; a negative
// size takes the picture's own. A picture with an alpha channel is an icon: it is first drawn over
// the mask colour. With `useMaskColour`, pixels of the mask colour leave the background showing;
// so does every pixel beyond a bitmap smaller than the area asked for.
void BlitPicture(winport::gdi::DeviceContext& dc, int x, int y, int width, int height,
                 const winport::ui::Picture& picture, winport::gdi::Colour maskColour,
                 bool useMaskColour, const PictureTreatment& treatment = {});

}  // namespace installer::controls
