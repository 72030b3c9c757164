/*
 * Draws the button's picture for the up, pressed and disabled modes. `PaintPictures` wraps the
 * `ButtonPainter` in a `PicturePainter` and calls one mode method. The mode methods call `effect`
 * for one-pixel silhouette copies and `draw` for the picture itself. Both go through `BlitPicture`
 * at the layout's picture position plus a shift, at the normal picture's size. Order matters:
 * copies drawn first lie under what is drawn after them. Finally, a picture placed behind the
 * caption gets the caption painted over it again.
 */
#include "installer/controls/StyleButtonPictures.h"

#include "installer/controls/StyleButtonCaption.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonPainter.h"
#include "installer/controls/StyleButtonPictureCompositor.h"

namespace installer::controls {

namespace {

using winport::gdi::Colour;
using winport::ui::Picture;

PictureTreatment toned(bool greyscale, bool blend) {
  PictureTreatment treatment;
  treatment.greyscale = greyscale;
  treatment.blend = blend;
  return treatment;
}

PictureTreatment silhouette(Colour colour, bool darkOnly = false) {
  PictureTreatment treatment;
  treatment.silhouette = colour;
  treatment.darkOnly = darkOnly;
  return treatment;
}

class PicturePainter {
 public:
  // Holds references into the painter's properties and layout, so the painter must outlive this
  // object; only the button type is copied.
  explicit PicturePainter(ButtonPainter& painter)
      : p_(painter),
        properties_(painter.properties()),
        layout_(painter.button().layout),
        type_(painter.properties().ButtonType) {}

  void up() {
    const Picture& normal = properties_.PictureNormal;
    if (!p_.over()) {
      effect(0, normal);
      // `toned` sets greyscale and blend together, and the compositor prefers greyscale, so with
      // `UseGreyscale` on, the hover type's blend has no effect.
      draw(normal, 0, toned(properties_.UseGreyscale, type_ == buttontype::btHighlightHover));
    } else if (type_ == buttontype::btHighlightHover) {
      // The hovered picture lifts up and left over its own shadow.
      effect(-1, normal);
      draw(normal, 1, silhouette(p_.colors().shadowColor));
      // Drawn after the shadow at +1, so the picture covers all of its shadow except the two-pixel
      // offset edge.
      draw(normal, -1);
    } else {
      const Picture& shown = properties_.PictureOver.isEmpty() ? normal : properties_.PictureOver;
      effect(0, shown);
      draw(shown, 0);
    }
  }

  void pressed() {
    const Picture& normal = properties_.PictureNormal;
    // A pressed button with an over picture shows that picture without effect copies, shifted one
    // pixel unless the type is `btFocusBox`; `btHighlightHover` never uses it here.
    if (!properties_.PictureOver.isEmpty() && type_ != buttontype::btHighlightHover) {
      draw(properties_.PictureOver, type_ == buttontype::btFocusBox ? 0 : 1);
    } else if (type_ == buttontype::btFocusBox || type_ == buttontype::btHighlightHover) {
      effect(0, normal);
      draw(normal, 0);
    } else {
      // Other types sink one pixel down and right, with their effect copies moved along.
      effect(1, normal);
      draw(normal, 1);
    }
  }

  void disabled() {
    const Picture& normal = properties_.PictureNormal;
    const ButtonColors& c = p_.colors();
    switch (type_) {
      case buttontype::btGradientRounded:
        draw(normal, 1, toned(true, false));
        break;
      case buttontype::btFocusBox:
      case buttontype::btLightFrame:
        draw(normal, 0, silhouette(c.shadowColor, true));
        break;
      case buttontype::btHighlightHover:
        // Only the dark pixels are drawn, in a colour derived from the shadow colour.
        draw(normal, 0, silhouette(p_.Off(c.shadowColor, 13), true));
        break;
      default:
        // Embossed: the dark pixels in the highlight colour, and over them in the shadow colour.
        draw(normal, 1, silhouette(c.highlightColor, true));
        draw(normal, 0, silhouette(c.shadowColor, true));
        break;
    }
  }

 private:
  // Every picture is drawn at the normal picture's size.
  void draw(const Picture& picture, std::int32_t shift, const PictureTreatment& treatment = {}) {
    BlitPicture(p_.dc(), layout_.pictureX + shift, layout_.pictureY + shift, layout_.pictureWidth,
                layout_.pictureHeight, picture, p_.colors().maskRGB, properties_.UseMaskColor,
                treatment);
  }

  // Silhouettes one pixel off, in a darker and a lighter shade of the surface under the picture:
  // raised puts the darker one below right, sunken the lighter one, shadow only the darker one.
  void effect(std::int32_t effectOffset, const Picture& picture) {
    const std::int32_t fx = properties_.SpecialEffect;
    if (fx <= specialeffect::fxNone) return;
    const ButtonColors& c = p_.colors();
    Colour base = c.faceColor;
    // With `effectOffset` 0, the first copy lands at +1 and the opposite-amount copy at -1. With
    // the lifted hover (-1), they land at 0 and -2.
    if (type_ == buttontype::btGradientRounded)
      base = c.gradientBase;
    else if (effectOffset == -1 && properties_.ColorScheme != colorscheme::csCustom)
      base = c.accentBackColor;
    // Sunken uses +40 for the lower-right copy and -40 for the upper-left one; every other effect
    // uses the reverse.
    const std::int32_t amount = fx == specialeffect::fxSunken ? 40 : -40;
    draw(picture, effectOffset + 1, silhouette(p_.Off(base, amount)));
    // Effects above none other than raised and sunken get only the single lower-right copy.
    if (fx == specialeffect::fxRaised || fx == specialeffect::fxSunken)
      draw(picture, effectOffset - 1, silhouette(p_.Off(base, -amount)));
  }

  ButtonPainter& p_;
  const StyleButtonProperties& properties_;
  const ButtonLayout& layout_;
  std::int32_t type_;
};

}  // namespace

void PaintPictures(ButtonPainter& painter, std::uint8_t pictureMode) {
  // Without a normal picture nothing is drawn, and the caption is not repainted.
  if (painter.properties().PictureNormal.isEmpty()) return;
  PicturePainter pictures(painter);
  switch (pictureMode) {
    case picturemode::Up:
      pictures.up();
      break;
    case picturemode::Pressed:
      pictures.pressed();
      break;
    case picturemode::Disabled:
      pictures.disabled();
      break;
    // An unknown mode returns before the caption repaint as well.
    default:
      return;
  }
  // A picture behind the caption gets the caption again, over it.
  if (painter.properties().PicturePosition == pictureposition::ppBehind)
    PaintCaption(painter, painter.button().layout.lastCaptionMode);
}

}  // namespace installer::controls
