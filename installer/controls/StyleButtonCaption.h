#pragma once
// StyleButton's caption and picture layout, its access key and its caption painter.
//
// The layout measures the caption word-wrapped in the surface's font inside an area that leaves
// room for the picture on the side PicturePosition names, centres it, and places the picture
// beside, above, below or behind it. The painter draws the caption in one of eight colour modes,
// after the copies of its special effect.

#include <cstdint>

#include <QString>

#include "installer/controls/StyleButtonState.h"
#include "winport/gdi/Font.h"

namespace installer::controls {

class ButtonPainter;

// The access key of a caption, in lower case: the character after the first "&", or after the
// next "&" when the first one starts a "&&"; empty when there is none.
QString accessKeyOf(const QString& caption);

// pictureWidth and pictureHeight from PictureNormal (0 without one).
void MeasurePicture(StyleButtonState& button);
// captionRect, pressedCaptionRect, textWidth and textHeight for the caption in `font`, then the
// picture's place.
void LayoutCaption(StyleButtonState& button, const winport::gdi::FontDescription& font);
// pictureX and pictureY from the caption's place.
void PlacePicture(StyleButtonState& button);

// The caption in `captionMode` (records it as lastCaptionMode).
void PaintCaption(ButtonPainter& painter, std::uint8_t captionMode);
// The effect copies of the caption around `rect`, as SpecialEffect asks.
void PaintCaptionEffect(ButtonPainter& painter, const winport::gdi::Rect& rect);

}  // namespace installer::controls
