/*
 * Lays out and paints the button's caption. LayoutCaption measures the word-wrapped caption in a
 * scratch device context, centres it with room for the picture, then calls PlacePicture, so the
 * picture's place follows the caption's. The picture size comes from MeasurePicture. PaintCaption
 * and PaintCaptionEffect later draw at captionRect or at its one-pixel-down-right twin,
 * pressedCaptionRect. A change of caption, font or picture therefore needs a new layout before the
 * next paint.
 */
#include "installer/controls/StyleButtonCaption.h"

#include <QImage>

#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonPainter.h"
#include "winport/gdi/DeviceContext.h"

namespace installer::controls {

using winport::gdi::Colour;
using winport::gdi::Rect;

namespace {

// The measuring area, the centring move and the picture's place treat a position outside the
// known five as a picture behind the caption, so a repeated layout always lands on the same place.
std::int32_t knownPosition(std::int32_t position) {
  return position >= pictureposition::ppLeft && position <= pictureposition::ppBehind
             ? position
             : pictureposition::ppBehind;
}

// A one-pixel inset of the button, less the picture's width or height on the side the picture
// takes; behind keeps the whole inset.
Rect measuringArea(std::int32_t position, std::int32_t w, std::int32_t h, std::int32_t pw,
                   std::int32_t ph) {
  switch (position) {
    case pictureposition::ppLeft:
      return {pw + 1, 1, w - 2, h - 2};
    case pictureposition::ppRight:
      return {1, 1, w - pw - 2, h - 2};
    case pictureposition::ppTop:
      return {1, ph + 1, w - 2, h - 2};
    case pictureposition::ppBottom:
      return {1, 1, w - 2, h - ph - 2};
    default:
      return {1, 1, w - 2, h - 2};
  }
}

}  // namespace

// Worked: "Save && E&xit" has its first '&' at 5 followed by another, so the search resumes at 7,
// finds '&' at 9 and returns "x". A caption under two characters, or a marker as the last
// character, gives no key.
QString accessKeyOf(const QString& caption) {
  if (caption.size() < 2) return {};
  const QChar amp = QLatin1Char('&');
  qsizetype marker = caption.indexOf(amp);
  if (marker < 0 || marker + 1 >= caption.size()) return {};
  if (caption[marker + 1] == amp) {
    // Only the first "&&" is skipped: the next marker must stand alone.
    marker = caption.indexOf(amp, marker + 2);
    if (marker < 0 || marker + 1 >= caption.size() || caption[marker + 1] == amp) return {};
  }
  return caption.mid(marker + 1, 1).toLower();
}

// Only PictureNormal sets the size, so a button with only PictureOver is laid out as 0 by 0.
void MeasurePicture(StyleButtonState& button) {
  const QImage& picture = button.properties.PictureNormal.image;
  button.layout.pictureWidth = picture.isNull() ? 0 : picture.width();
  button.layout.pictureHeight = picture.isNull() ? 0 : picture.height();
}

void LayoutCaption(StyleButtonState& button, const winport::gdi::FontDescription& font) {
  ButtonLayout& layout = button.layout;
  const std::int32_t w = button.btnWidth;
  const std::int32_t h = button.btnHeight;
  const std::int32_t pw = layout.pictureWidth;
  const std::int32_t ph = layout.pictureHeight;
  const std::int32_t position = knownPosition(button.properties.PicturePosition);

  layout.pressedCaptionRect = measuringArea(position, w, h, pw, ph);
  // The 1 by 1 image only gives the device context a surface to select the font into for
  // measuring.
  QImage scratch(1, 1, QImage::Format_RGB32);
  winport::gdi::DeviceContext dc(scratch);
  dc.selectObject(winport::gdi::Font(font));
  Rect measured = layout.pressedCaptionRect;
  dc.drawText(button.properties.Caption, measured,
              winport::gdi::TextFlag::CalcRect | winport::gdi::TextFlag::WordBreak |
                  winport::gdi::TextFlag::Centre);

  layout.textWidth = measured.width();
  layout.textHeight = measured.height();
  // Centring uses the measured right and bottom, so a picture on the left or top shifts the
  // caption by half the reserved space. Worked, ppLeft, w 100, pw 16: text 40 wide measured 17..57
  // gives dx = (100 - 57) / 2 = 21 and a caption at 38..78; the picture lands at 38 - 16 - 4 = 18.
  std::int32_t dx = (w - measured.right) / 2;
  std::int32_t dy = (h - measured.bottom) / 2;
  // A picture on the right or bottom lies outside the measured rect, so its size plus 4 is taken
  // off before halving.
  if (position == pictureposition::ppRight) dx = (w - measured.right - pw - 4) / 2;
  if (position == pictureposition::ppBottom) dy = (h - measured.bottom - ph - 4) / 2;
  layout.captionRect = measured.translated(dx, dy);
  layout.pressedCaptionRect = layout.captionRect.translated(1, 1);
  PlacePicture(button);
}

void PlacePicture(StyleButtonState& button) {
  const StyleButtonProperties& p = button.properties;
  // With neither picture set, pictureX and pictureY stay as they were.
  if (p.PictureNormal.isEmpty() && p.PictureOver.isEmpty()) return;
  ButtonLayout& layout = button.layout;
  const std::int32_t w = button.btnWidth;
  const std::int32_t h = button.btnHeight;
  const std::int32_t pw = layout.pictureWidth;
  const std::int32_t ph = layout.pictureHeight;
  const std::int32_t position = knownPosition(p.PicturePosition);
  const std::int32_t centredX = (w - pw) / 2;
  const std::int32_t centredY = (h - ph) / 2;
  // A caption of only spaces counts as none, so the picture is centred as it is behind the
  // caption.
  if (p.Caption.trimmed().isEmpty() || position == pictureposition::ppBehind) {
    layout.pictureX = centredX;
    layout.pictureY = centredY;
    return;
  }
  switch (position) {
    case pictureposition::ppLeft:
      layout.pictureX = layout.captionRect.left - pw - 4;
      layout.pictureY = centredY;
      break;
    case pictureposition::ppRight:
      layout.pictureX = layout.captionRect.right + 4;
      layout.pictureY = centredY;
      break;
    case pictureposition::ppTop:
      layout.pictureX = centredX;
      layout.pictureY = layout.captionRect.top - ph - 2;
      break;
    default:  // ppBottom
      layout.pictureX = centredX;
      layout.pictureY = layout.captionRect.bottom + 2;
      break;
  }
}

void PaintCaption(ButtonPainter& painter, std::uint8_t captionMode) {
  StyleButtonState& button = painter.button();
  button.layout.lastCaptionMode = captionMode;
  const ButtonColors& c = button.colors;
  const Rect& normal = button.layout.captionRect;
  const Rect& pressed = button.layout.pressedCaptionRect;
  switch (captionMode) {
    // Only Normal, Over and Pressed draw SpecialEffect's copies, always before the text so the
    // text lies on top.
    case captionmode::Normal:
      PaintCaptionEffect(painter, normal);
      painter.CaptionText(c.textColor, normal);
      break;
    case captionmode::Over:
      PaintCaptionEffect(painter, normal);
      painter.CaptionText(c.textOverColor, normal);
      break;
    case captionmode::Pressed:
      PaintCaptionEffect(painter, pressed);
      painter.CaptionText(button.properties.ButtonType == buttontype::btLightRounded
                              ? c.lightColor
                              : c.textOverColor,
                          pressed);
      break;
    // The highlight copy goes down-right first and the shadow-coloured text over it, so the
    // highlight shows only along the lower-right edges.
    case captionmode::Engraved:
      painter.CaptionText(c.highlightColor, pressed);
      painter.CaptionText(c.shadowColor, normal);
      break;
    case captionmode::ShadowColoured:
      painter.CaptionText(c.shadowColor, normal);
      break;
    case captionmode::DisabledGradient:
      painter.CaptionText(painter.OffB(c.gradientBase, -104), normal);
      break;
    case captionmode::DisabledGradientBar:
      painter.CaptionText(c.highlightColor, pressed);
      painter.CaptionText(c.faceColor, normal);
      break;
    case captionmode::PressedGradientBar:
      painter.CaptionText(painter.Off(c.shadowColor, -50), pressed);
      painter.CaptionText(c.highlightColor, normal);
      break;
    default:
      painter.CaptionText(std::nullopt, normal);
      break;
  }
}

void PaintCaptionEffect(ButtonPainter& painter, const Rect& rect) {
  const StyleButtonState& button = painter.button();
  const std::int32_t effect = button.properties.SpecialEffect;
  if (effect <= specialeffect::fxNone) return;
  const std::int32_t type = button.properties.ButtonType;
  // The copies are tinted from gradientBase for the three gradient types, from accentBackColor for
  // a hovered, up btHighlightHover outside csCustom, and otherwise from faceColor.
  Colour base = button.colors.faceColor;
  if (type == buttontype::btGradientRounded || type == buttontype::btLightRounded ||
      type == buttontype::btGradientBar) {
    base = button.colors.gradientBase;
  } else if (type == buttontype::btHighlightHover && button.paintedState == paintstate::Up &&
             button.input.pointerOver && button.properties.ColorScheme != colorscheme::csCustom) {
    base = button.colors.accentBackColor;
  }
  // fxSunken gives the lower-right copy +40 and the upper-left copy -40; fxRaised does the
  // reverse. fxShadow, or any other positive value, draws only the lower-right copy, at -40.
  const std::int32_t a = effect == specialeffect::fxSunken ? 40 : -40;
  painter.CaptionText(painter.Off(base, a), rect.translated(1, 1));
  if (effect == specialeffect::fxRaised || effect == specialeffect::fxSunken)
    painter.CaptionText(painter.Off(base, -a), rect.translated(-1, -1));
}

}  // namespace installer::controls
