// The looks with a face of their own over the plain one: btLightRounded (a light inner face with
// shaded corners), btFocusBox (a lighter face with a soft double frame and a box around the
// focused caption), btHighlightHover (the selection colours while hovered) and btGradientBar
// (horizontal gradient lines with two highlight bars).
#include <QScopeGuard>

#include "installer/controls/StyleButtonCaption.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonColors.h"
#include "installer/controls/StyleButtonLooks.h"
#include "installer/controls/StyleButtonPainter.h"

namespace installer::controls {

namespace {

using winport::gdi::Colour;

constexpr Colour kCaptionBox = 0xCC9999;
constexpr std::int32_t kBarGradientDepth = 58;

void drawLightRoundedPressed(ButtonPainter& p) {
  const ButtonColors& c = p.colors();
  const std::int32_t w = p.W();
  const std::int32_t h = p.H();
  const Colour face = p.Off(c.shadowColor, -16);
  const Colour deep = p.Off(c.shadowColor, -64);
  const Colour mid = p.Off(c.shadowColor, -32);
  p.Fill(1, 1, w - 2, h - 2, face);
  {
    // The caption effects take gradientBase as the surface colour of this look; for the pressed
    // caption that is the pressed face. It is put back to its derived value however the caption
    // ends.
    p.button().colors.gradientBase = face;
    const auto derivedBase =
        qScopeGuard([&p] { p.button().colors.gradientBase = p.Off(p.colors().faceColor, 48); });
    PaintCaption(p, captionmode::Pressed);
  }
  p.Frame(0, 0, w, h, c.darkShadowColor);
  p.Frame(1, 1, w - 2, h - 2, deep);
  p.Frame(2, 2, w - 4, h - 4, mid);
  p.Dot(2, 2, deep);
  p.Dot(3, 3, mid);
  p.CornerDots(c.darkShadowColor);
  p.Line(w - 3, 1, w - 3, h - 3, c.shadowColor);
  p.Line(1, h - 3, w - 2, h - 3, c.shadowColor);
  p.Dot(w - 4, h - 4, c.shadowColor);
  p.Line(w - 2, 3, w - 2, h - 2, face);
  p.Line(3, h - 2, w - 2, h - 2, face);
  p.Line(w - 2, h - 3, w - 4, h - 1, mid);  // a short diagonal at the bottom-right corner
  p.Dot(2, h - 2, mid);
  p.Dot(w - 2, 2, mid);
}

// A box around the caption takes the place of the dotted focus rectangle in this look.
void captionBox(ButtonPainter& p) {
  if (!p.button().input.focused || !p.properties().ShowFocusRect) return;
  const ButtonLayout& layout = p.button().layout;
  p.Frame(layout.captionRect.left - 2, layout.captionRect.top - 1, layout.textWidth + 4,
          layout.textHeight + 2, kCaptionBox);
}

void barFrameAndBars(ButtonPainter& p) {
  const ButtonColors& c = p.colors();
  const std::int32_t w = p.W();
  const std::int32_t h = p.H();
  p.Frame(0, 0, w, h, p.Off(c.shadowColor, -50));
  p.Frame(1, 1, w - 2, h - 2, p.Off(c.faceColor, -9));
  p.Fill(2, 2, w - 4, 2, c.highlightColor);  // top bar
  p.Fill(2, 4, 2, h - 6, c.highlightColor);  // left bar
}

// The default button's caption in bold: FontBold is set for the caption alone, with painting off
// so that the assignment paints nothing, and both are put back however the caption ends.
void boldCaption(ButtonPainter& p, std::uint8_t mode) {
  const bool bold = p.host().font().bold;
  p.button().redrawEnabled = false;
  const auto paintingOn = qScopeGuard([&p] { p.button().redrawEnabled = true; });
  const auto fontBack = qScopeGuard([&p, bold] { p.host().setFontBold(bold); });
  p.host().setFontBold(true);
  PaintCaption(p, mode);
}

}  // namespace

void drawLightRounded(ButtonPainter& p, LookState state) {
  if (state == LookState::Pressed) {
    drawLightRoundedPressed(p);
    return;
  }
  const ButtonColors& c = p.colors();
  const std::int32_t w = p.W();
  const std::int32_t h = p.H();
  p.Fill(1, 1, w - 2, h - 2, c.lightColor);
  PaintCaption(p, captionModeFor(p, state, captionmode::Engraved));
  p.Frame(0, 0, w, h, c.darkShadowColor);
  p.CornerDots(c.darkShadowColor);
  p.Line(1, 2, 2, 0, c.faceColor);  // a short diagonal at the top-left corner
  p.Line(3, 2, w - 3, 2, c.highlightColor);
  p.Line(2, 2, 2, h - 3, c.highlightColor);
  p.Dot(3, 3, c.highlightColor);
  p.Line(w - 3, 1, w - 3, h - 3, c.faceColor);
  p.Line(1, h - 3, w - 3, h - 3, c.faceColor);
  p.Dot(w - 4, h - 4, c.faceColor);
  p.Line(w - 2, 2, w - 2, h - 2, c.shadowColor);
  p.Line(2, h - 2, w - 2, h - 2, c.shadowColor);
  p.Dot(w - 3, h - 3, c.shadowColor);
}

void drawFocusBox(ButtonPainter& p, LookState state) {
  const ButtonColors& c = p.colors();
  const std::int32_t w = p.W();
  const std::int32_t h = p.H();
  switch (state) {
    case LookState::Normal:
      p.Fill(1, 1, w - 1, h - 1, p.Off(c.faceColor, 12));
      PaintCaption(p, captionModeFor(p, state, captionmode::Normal));
      p.Frame(1, 1, w - 1, h - 1, c.highlightColor);
      p.Frame(0, 0, w - 1, h - 1, p.Off(c.shadowColor, -26));
      p.Dot(1, h - 2, p.Off(c.shadowColor, 26));
      p.Dot(w - 2, 1, p.Off(c.shadowColor, 26));
      captionBox(p);
      break;
    case LookState::Pressed:
      p.Fill(1, 1, w - 2, h - 2, p.Off(c.shadowColor, 16));
      p.Frame(0, 0, w - 1, h - 1, p.Off(c.shadowColor, -26));
      p.Line(w - 1, 1, w - 1, h, c.highlightColor);
      p.Line(1, h - 1, w - 1, h - 1, c.highlightColor);
      // This look draws its pressed caption itself, where it stands, with no effect.
      p.CaptionText(c.textOverColor, p.button().layout.captionRect);
      captionBox(p);
      break;
    case LookState::Disabled:
      PaintCaption(p, captionmode::ShadowColoured);
      p.Frame(0, 0, w, h, c.shadowColor);
      break;
  }
}

void drawHighlightHover(ButtonPainter& p, LookState state) {
  const ButtonColors& c = p.colors();
  const std::int32_t w = p.W();
  const std::int32_t h = p.H();
  if (state == LookState::Normal && p.over()) p.Fill(1, 1, w, h, c.accentBackColor);
  if (state == LookState::Pressed && p.over()) {
    const Colour fill = p.properties().ColorScheme == colorscheme::csCustom
                            ? p.Off(c.accentBackColor, -32)
                            : TintTowardWhite(c.accentColor, 128);
    p.Fill(0, 0, w, h, fill);
  }
  PaintCaption(p, captionModeFor(p, state, captionmode::ShadowColoured));
  if (state == LookState::Disabled) return;
  // The pressed button is framed also when the press came from the keyboard.
  if (state == LookState::Pressed || p.over()) p.Frame(0, 0, w, h, c.accentColor);
  p.FocusRect();
}

void drawGradientBar(ButtonPainter& p, LookState state) {
  const ButtonColors& c = p.colors();
  const std::int32_t w = p.W();
  const std::int32_t h = p.H();
  switch (state) {
    case LookState::Normal:
      if (p.over())
        p.Fill(0, 0, w, h, c.lightColor);
      else
        p.Gradient(c.highlightColor, kBarGradientDepth, false, false);
      if (p.host().displayAsDefault())
        boldCaption(p, captionModeFor(p, state, captionmode::Normal));
      else
        PaintCaption(p, captionModeFor(p, state, captionmode::Normal));
      barFrameAndBars(p);
      p.FocusRect();
      break;
    case LookState::Pressed:
      p.Fill(1, 1, w, h, p.Off(c.faceColor, -9));
      p.Frame(0, 0, w, h, p.Off(c.shadowColor, -48));
      p.Line(2, h - 2, w - 2, h - 2, c.highlightColor);
      p.Line(w - 2, 2, w - 2, h - 1, c.highlightColor);
      PaintCaption(p, captionmode::PressedGradientBar);
      p.FocusRect();
      break;
    case LookState::Disabled:
      p.Gradient(c.highlightColor, kBarGradientDepth, false, false);
      barFrameAndBars(p);
      PaintCaption(p, captionmode::DisabledGradientBar);
      break;
  }
}

}  // namespace installer::controls
