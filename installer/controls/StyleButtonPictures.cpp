#include "installer/controls/StyleButtonPictures.h"

namespace installer::controls {

// The installer's buttons hold no pictures; the drawing of PictureNormal and PictureOver, with
// their masks and effects, plugs in here.
void PaintPictures(ButtonPainter& /*painter*/, std::uint8_t /*pictureMode*/) {}

}  // namespace installer::controls
