// The looks drawn from bevels and outlines over the plain face: btRaised, btDoubleBevel,
// btLightFrame, btFlatFramed, btFlatHover, btBevelHover, btTransparent (the captured background
// in place of the face) and btOval.
#include "installer/controls/StyleButtonCaption.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonLooks.h"
#include "installer/controls/StyleButtonPainter.h"

namespace installer::controls {

namespace {

using winport::gdi::Colour;

// Raised or sunken: the outer and inner edges in the same two colours.
void twoLineBevel(ButtonPainter& p, Colour topLeft, Colour bottomRight, std::int16_t offset) {
  p.Bevel(topLeft, bottomRight, topLeft, bottomRight, offset);
}

// The classic push button's raised and sunken edges.
void classicBevel(ButtonPainter& p) {
  const ButtonColors& c = p.colors();
  p.Bevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, 0);
}
void classicSunkenBevel(ButtonPainter& p) {
  const ButtonColors& c = p.colors();
  p.Bevel(c.darkShadowColor, c.highlightColor, c.shadowColor, c.lightColor, 0);
}

}  // namespace

void drawRaised(ButtonPainter& p, LookState state) {
  const ButtonColors& c = p.colors();
  PaintCaption(p, captionModeFor(p, state, captionmode::Engraved));
  if (state == LookState::Pressed)
    twoLineBevel(p, c.shadowColor, c.highlightColor, -1);
  else
    twoLineBevel(p, c.highlightColor, c.shadowColor, -1);
  p.Frame(0, 0, p.W(), p.H(), c.darkShadowColor);
  if (state != LookState::Disabled) p.FocusRect();
}

void drawDoubleBevel(ButtonPainter& p, LookState state) {
  const ButtonColors& c = p.colors();
  // The default button wears a dark ring, and only with it the dotted focus rectangle.
  const bool defaultRing = p.host().displayAsDefault() && p.properties().ShowFocusRect;
  PaintCaption(p, captionModeFor(p, state, captionmode::Engraved));
  if (!defaultRing || state == LookState::Disabled) {
    if (state == LookState::Pressed)
      classicSunkenBevel(p);
    else
      classicBevel(p);
  } else if (state == LookState::Normal) {
    p.Bevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, -1);
    p.FocusRect();
    p.Frame(0, 0, p.W(), p.H(), c.darkShadowColor);
  } else {
    p.Frame(0, 0, p.W(), p.H(), c.darkShadowColor);
    p.Frame(1, 1, p.W() - 2, p.H() - 2, c.shadowColor);
    p.FocusRect();
  }
}

void drawLightFrame(ButtonPainter& p, LookState state) {
  const ButtonColors& c = p.colors();
  const Colour light = p.Off(c.lightColor, 8);
  PaintCaption(p, captionModeFor(p, state, captionmode::ShadowColoured));
  if (state == LookState::Pressed)
    twoLineBevel(p, c.shadowColor, light, 0);
  else
    twoLineBevel(p, light, c.shadowColor, 0);
  if (state != LookState::Disabled) p.FocusRect();
}

// btFlatFramed is always framed; btFlatHover and btBevelHover show their frame only while the
// pointer is over them, but their pressed frame whatever the pointer does (a space-key press).
void drawFlatOrHoverBevel(ButtonPainter& p, LookState state) {
  const ButtonColors& c = p.colors();
  const std::int32_t type = p.properties().ButtonType;
  PaintCaption(p, captionModeFor(p, state, captionmode::Engraved));
  switch (state) {
    case LookState::Normal:
      if (type == buttontype::btFlatFramed || (type == buttontype::btFlatHover && p.over()))
        p.FlatBevel(c.highlightColor, c.shadowColor);
      else if (type == buttontype::btBevelHover && p.over())
        classicBevel(p);
      p.FocusRect();
      break;
    case LookState::Pressed:
      if (type == buttontype::btBevelHover)
        classicSunkenBevel(p);
      else
        p.FlatBevel(c.shadowColor, c.highlightColor);
      p.FocusRect();
      break;
    case LookState::Disabled:
      if (type == buttontype::btFlatFramed) p.FlatBevel(c.highlightColor, c.shadowColor);
      break;
  }
}

void drawTransparent(ButtonPainter& p, LookState state) {
  if (const winport::gdi::DeviceContext* background = p.host().background())
    p.dc().bitBlt(winport::gdi::Rect::fromSize(0, 0, p.W(), p.H()), *background, {0, 0});
  PaintCaption(p, captionModeFor(p, state, captionmode::Engraved));
  if (state != LookState::Disabled) p.FocusRect();
}

void drawOval(ButtonPainter& p, LookState state) {
  const ButtonColors& c = p.colors();
  if (state == LookState::Normal)
    p.Oval(0, 0, p.W(), p.H(), p.over() ? c.shadowColor : c.faceColor, c.faceColor);
  else if (state == LookState::Pressed)
    p.Oval(0, 0, p.W(), p.H(), c.darkShadowColor, p.Off(c.faceColor, -32));
  // Disabled, no ellipse: the face alone.
  PaintCaption(p, captionModeFor(p, state, captionmode::Engraved));
}

}  // namespace installer::controls
