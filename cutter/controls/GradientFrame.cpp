/*
 * Draws a hosted panel into its kept surface and keeps that picture in step with its properties.
 * Every property setter, resize and show runs Redraw. Redraw clears the surface, draws the body
 * gradient and, for Style 0, the header, then the border, which also sets the window shape. A
 * GradientFrameError ends only the body or header step it came from. properties_ holds the values
 * that the bag hooks load and save. iconDib_ follows IconResID, and mouse input and clicks go out
 * again as signals.
 */
#include "cutter/controls/GradientFrame.h"

#include "cutter/controls/GradientFrameError.h"
#include "cutter/controls/GradientFrameGradient.h"
#include "cutter/controls/GradientFrameIconResource.h"
#include "winport/gdi/Brush.h"
#include "winport/gdi/Pen.h"
#include "winport/gdi/Region.h"
#include "winport/machine/AnsiCodePage.h"
#include "winport/ui/ControlRegistry.h"

namespace cutter::controls {

namespace {

using winport::gdi::Brush;
using winport::gdi::Colour;
using winport::gdi::DeviceContext;
using winport::gdi::Rect;
using winport::gdi::Region;

// Shows only where the body gradient draws nothing.
constexpr Colour kBackColour = 0xC9F1FC;
// A colour that cannot be translated draws as white (all three low bytes set).
constexpr Colour kUntranslatable = 0xFFFFFFFF;

// Every colour property passes through here before drawing, so a colour that cannot be mapped
// becomes kUntranslatable instead of failing the step.
Colour translated(winport::gdi::OleColour colour) {
  return winport::gdi::translateColour(colour, kUntranslatable);
}

// The caption as the code-page text call receives it: cut at its first NUL, and each character
// that the ANSI code page lacks replaced by "?".
QString captionInAnsiCodePage(const QString& caption) {
  QString drawn;
  for (const char32_t codePoint : caption.toUcs4()) {
    // A NUL ends the caption, so "AB\0C" draws as "AB".
    if (codePoint == 0) break;
    const QString character = QString::fromUcs4(&codePoint, 1);
    // Each code point is converted on its own, so one unmappable character becomes a single "?"
    // and leaves its neighbours as they are. A mapped one is converted back, so the text shows the
    // code page's form of it.
    const auto ansi = winport::machine::utf8ToAnsi(character.toStdString());
    drawn +=
        ansi ? QString::fromStdString(winport::machine::ansiToUtf8(*ansi)) : QStringLiteral("?");
  }
  return drawn;
}

// A drawing step that fails ends there; the steps after it still run.
template <class Step>
void skipOnFailure(Step&& step) {
  // Only GradientFrameError is swallowed; any other exception leaves Redraw, so the border and the
  // repaint request are not reached.
  try {
    step();
  } catch (const GradientFrameError&) {
  }
}

// The mouse events pass on what the window received, as the host's Button and Shift codes.
template <class Signal>
void raiseMouseEvent(GradientFrame* frame, Signal signal, const winport::ui::MouseInput& input) {
  // The signal is a member-function pointer called on frame. Button and shift are narrowed to 16
  // bits and the position to float.
  emit(frame->*signal)(
      static_cast<std::int16_t>(input.button), static_cast<std::int16_t>(input.shift),
      static_cast<float>(input.position.x()), static_cast<float>(input.position.y()));
}

}  // namespace

// Each call of the registered factory creates a new frame with the parent it is given.
void GradientFrame::registerControlType() {
  winport::ui::registerControlType(QString::fromLatin1(kTypeName),
                                   [](QWidget* parent) { return new GradientFrame(parent); });
}

// Nothing is drawn here; the first picture comes from onShow or onResize.
GradientFrame::GradientFrame(QWidget* parent) : HostedControl(parent) {
  setSurfaceFont(gradientFrameOwnFont());
  setSurfaceFill(winport::gdi::toQColor(kBackColour));
}

template <class T>
void GradientFrame::setProperty(T& field, const T& value, const char* name) {
  // The value is stored and announced before drawing, so a value that makes a drawing step fail
  // still stands. For example, HeaderHeight 0 at angle 0 gives the header plan n = -1, so only the
  // header is left out.
  field = value;
  propertyChanged(QString::fromLatin1(name));
  Redraw();
}

void GradientFrame::setHeaderAngle(std::int16_t value) {
  setProperty(properties_.HeaderAngle, value, "HeaderAngle");
}
void GradientFrame::setBackAngle(std::int16_t value) {
  setProperty(properties_.BackAngle, value, "BackAngle");
}
void GradientFrame::setBackDarkColor(winport::gdi::OleColour value) {
  setProperty(properties_.BackDarkColor, value, "BackDarkColor");
}
void GradientFrame::setBackLightColor(winport::gdi::OleColour value) {
  setProperty(properties_.BackLightColor, value, "BackLightColor");
}
void GradientFrame::setBorderColor(winport::gdi::OleColour value) {
  setProperty(properties_.BorderColor, value, "BorderColor");
}
void GradientFrame::setCaption(const QString& value) {
  setProperty(properties_.Caption, value, "Caption");
}
void GradientFrame::setHeaderDarkColor(winport::gdi::OleColour value) {
  setProperty(properties_.HeaderDarkColor, value, "HeaderDarkColor");
}
void GradientFrame::setHeaderLightColor(winport::gdi::OleColour value) {
  setProperty(properties_.HeaderLightColor, value, "HeaderLightColor");
}
// Only Style 0 draws the header; any other value shows just the body gradient and the border.
void GradientFrame::setStyle(std::int32_t value) { setProperty(properties_.Style, value, "Style"); }
void GradientFrame::setTextColor(winport::gdi::OleColour value) {
  setProperty(properties_.TextColor, value, "TextColor");
}
void GradientFrame::setHeaderHeight(std::int32_t value) {
  setProperty(properties_.HeaderHeight, value, "HeaderHeight");
}
void GradientFrame::setHeaderFont(const winport::gdi::FontDescription& value) {
  setProperty(properties_.HeaderFont, value, "HeaderFont");
}
// 2 centres the caption, 0 puts it on the left, and every other value aligns it right (see
// DrawHeader).
void GradientFrame::setCaptionAlignment(std::int32_t value) {
  setProperty(properties_.CaptionAlignment, value, "CaptionAlignment");
}
// Used as both the width and the height of the corner rounding, for the border and for the window
// shape.
void GradientFrame::setCurvature(std::int32_t value) {
  setProperty(properties_.Curvature, value, "Curvature");
}

void GradientFrame::setIconResID(const winport::ui::PropertyValue& value) {
  // The new icon is built before the old one goes, so a failed load leaves the frame unchanged.
  winport::gdi::Bitmap icon;
  // A value meaning no icon leaves icon null, so the move below clears iconDib_.
  if (!namesNoIcon(value)) {
    // If this throws for a value with no text form, nothing has been changed yet.
    icon = loadIconResource(value);
    if (icon.isNull()) throw GradientFrameError::resourceNotFound();
  }
  properties_.IconResID = value;
  iconDib_ = std::move(icon);
  // Unlike setProperty, this setter redraws first and tells the host afterwards.
  Redraw();
  propertyChanged(QStringLiteral("IconResID"));
}

void GradientFrame::DrawGradient(DeviceContext& hDC, std::int32_t lWidth, std::int32_t lHeight,
                                 Colour lCol1, Colour lCol2, float zAngle) {
  // The plan throws before any line is drawn. At angle 0 with width 100 and height 20 it gives d =
  // 0 and n = 19, so there are 20 horizontal lines from x 99 to -1. Line k has colour entry k,
  // from lCol1 at row 0 to lCol2 at row 19.
  const GradientPlan plan(lWidth, lHeight, lCol1, lCol2, zAngle);
  // Lines wholly beyond the context would draw no pixel: they are left out.
  const std::int64_t reaching = plan.linesReaching(hDC.width(), hDC.height());
  for (std::int32_t k = 0; k < reaching; ++k) {
    const GradientLine line = plan.line(k);
    // Each line needs its own pen colour, and the previous pen is put back so the context ends the
    // loop as it began.
    const winport::gdi::Pen previous = hDC.selectObject(winport::gdi::Pen::solid(line.colour));
    hDC.moveTo({line.x1, line.y1});
    hDC.lineTo({line.x2, line.y2});
    hDC.selectObject(previous);
  }
}

void GradientFrame::Redraw() {
  DeviceContext dc(surface());
  // Pixels the gradients do not reach keep the back colour.
  dc.fillRect(Rect{0, 0, dc.width(), dc.height()}, Brush::solid(kBackColour));
  skipOnFailure([&] { DrawBackground(dc); });
  if (properties_.Style == 0) skipOnFailure([&] { DrawHeader(dc); });
  // Runs outside skipOnFailure, so any exception from the border leaves Redraw without requesting
  // a repaint.
  DrawBorder(dc);
  // Only now is the new picture shown.
  requestRepaint();
}

void GradientFrame::DrawBackground(DeviceContext& dc) {
  // The light colour is entry 0 of the gradient, the dark one entry n.
  DrawGradient(dc, dc.width(), dc.height(), translated(properties_.BackLightColor),
               translated(properties_.BackDarkColor), properties_.BackAngle);
}

void GradientFrame::DrawHeader(DeviceContext& dc) {
  const std::int32_t headerHeight = properties_.HeaderHeight;
  DrawGradient(dc, dc.width(), headerHeight, translated(properties_.HeaderLightColor),
               translated(properties_.HeaderDarkColor), properties_.HeaderAngle);
  // The caption and the margin below are both measured in the header font.
  dc.selectObject(winport::gdi::Font(properties_.HeaderFont));
  const winport::gdi::Size caption = dc.textExtent(properties_.Caption);
  dc.setTextColour(translated(properties_.TextColor));
  // The width of "A" serves as the caption's margin.
  const int m = dc.textExtent(QStringLiteral("A")).width;

  // Worked out in real numbers: a header height near the 32-bit limits overflows here (the
  // header step ends) instead of wrapping round.
  double x = dc.width() - caption.width - m;  // right-aligned: any value but 0 and 2
  // For example, with a context width of 200, a caption width of 60 and m 7, right alignment gives
  // 133, value 2 gives 70, and value 0 gives 7, or 7 + headerHeight when an icon is loaded.
  if (properties_.CaptionAlignment == 2)
    x = (dc.width() - caption.width) / 2.0;
  else if (properties_.CaptionAlignment == 0)
    x = iconLoaded() ? m + static_cast<double>(headerHeight)
                     : m;  // a left caption starts right of the icon
  const std::int32_t left = roundToInt32(x);
  // This centres the caption in the header. A header of 24 and a caption of 13 give 5.5, which
  // rounds to the even 6.
  const std::int32_t top = roundToInt32((headerHeight - static_cast<double>(caption.height)) / 2.0);

  // The rectangle is exactly the extent measured for the unconverted caption.
  Rect textRect{left, top, roundToInt32(static_cast<double>(left) + caption.width),
                roundToInt32(static_cast<double>(top) + caption.height)};
  // Transparent so the header gradient shows between the letters.
  dc.setBackMode(winport::gdi::BackMode::Transparent);
  dc.drawText(captionInAnsiCodePage(properties_.Caption), textRect, {});
  // Drawn after the text, at (2, 2), blended by the icon's alpha bytes.
  if (iconLoaded()) dc.alphaBlend({2, 2}, iconDib_);
}

void GradientFrame::DrawBorder(DeviceContext& dc) {
  const int c = properties_.Curvature;
  // The outer region is one pixel wider and taller than the context, and the inner one is inset by
  // one pixel. XOR leaves the one-pixel rounded ring that is filled as the border.
  const Region outer = Region::roundRectangle(Rect{0, 0, dc.width() + 1, dc.height() + 1}, c, c);
  const Region inner = Region::roundRectangle(Rect{1, 1, dc.width(), dc.height()}, c, c);
  dc.fillRegion(inner.combined(outer, winport::gdi::RegionCombine::Xor),
                Brush::solid(translated(properties_.BorderColor)));
  // Cutting the window to the outer shape hides whatever lies outside the rounded corners.
  setWindowShape(outer);
}

// Every property returns to the defaults of GradientFrameProperties.
void GradientFrame::onInitProperties() { properties_ = GradientFrameProperties{}; }

void GradientFrame::onReadProperties(const winport::ui::PropertyBag& bag) {
  properties_.readFrom(bag);
  // A saved icon that cannot be found leaves the header without one.
  if (!namesNoIcon(properties_.IconResID)) iconDib_ = loadIconResource(properties_.IconResID);
}

void GradientFrame::onWriteProperties(winport::ui::PropertyBag& bag) { properties_.writeTo(bag); }

void GradientFrame::onResize() {
  // Redrawing before the signal lets Resize handlers see the new picture.
  Redraw();
  emit Resize();
}

// The first display goes through the same path, drawing and raising Resize.
void GradientFrame::onShow() { onResize(); }

void GradientFrame::onMouseDown(const winport::ui::MouseInput& input) {
  raiseMouseEvent(this, &GradientFrame::MouseDown, input);
}
void GradientFrame::onMouseMove(const winport::ui::MouseInput& input) {
  raiseMouseEvent(this, &GradientFrame::MouseMove, input);
}
void GradientFrame::onMouseUp(const winport::ui::MouseInput& input) {
  raiseMouseEvent(this, &GradientFrame::MouseUp, input);
}
void GradientFrame::onClick() { emit Click(); }

}  // namespace cutter::controls
