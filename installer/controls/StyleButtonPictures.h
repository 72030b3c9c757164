#pragma once
// StyleButton's picture painter: PictureNormal (or PictureOver while the pointer is over the
// button) at pictureX, pictureY in the look's mode, with its mask colour, greyscale and effect
// copies. PaintButton calls it as the last drawing step of every look.

#include <cstdint>

namespace installer::controls {

class ButtonPainter;

// pictureMode: picturemode::Up, Pressed or Disabled. Draws nothing without PictureNormal.
void PaintPictures(ButtonPainter& painter, std::uint8_t pictureMode);

}  // namespace installer::controls
