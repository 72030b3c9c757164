#pragma once
// A device context drawing with Windows' pixel rules into a window's surface (a borrowed
// QImage) or into a memory bitmap. State of a fresh context: text colour black, background
// colour white, opaque background mode, black 1-pixel pen, white brush, MS Sans Serif 8.25 pt,
// current position (0, 0), brush origin at the context's origin. Everything but glyphs is drawn
// by our own integer code; pixels outside the surface are silently dropped.

#include <span>

#include <QImage>
#include <QString>

#include "winport/gdi/Bitmap.h"
#include "winport/gdi/Brush.h"
#include "winport/gdi/Colour.h"
#include "winport/gdi/Font.h"
#include "winport/gdi/Geometry.h"
#include "winport/gdi/Pen.h"
#include "winport/gdi/Region.h"
#include "winport/gdi/TextFlags.h"

namespace winport::gdi {

namespace detail {
struct Surface;
}

enum class BackMode { Transparent = 1, Opaque = 2 };

enum class RasterOp {
  SrcCopy,    // destination = source (with the one-bit <-> colour rules)
  DstInvert,  // destination = NOT destination; the source is not read
};

class DeviceContext {
 public:
  // Draws into `surface`, which must outlive the context (a window's persistent image). An image
  // that is not RGB32 is converted to RGB32 in place first.
  explicit DeviceContext(QImage& surface);
  // A memory context compatible with the screen; it holds a 1x1 one-bit bitmap until another
  // bitmap is selected.
  static DeviceContext createMemory();

  DeviceContext(DeviceContext&&) noexcept;
  DeviceContext& operator=(DeviceContext&&) noexcept;
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  ~DeviceContext();

  int width() const;
  int height() const;
  bool isMonochrome() const;

  Colour textColour() const { return textColour_; }
  Colour setTextColour(Colour c);  // returns the previous one
  Colour backColour() const { return backColour_; }
  Colour setBackColour(Colour c);
  BackMode backMode() const { return backMode_; }
  BackMode setBackMode(BackMode m);

  // Selecting returns the object that was selected before.
  Pen selectObject(const Pen& pen);
  Brush selectObject(const Brush& brush);
  Font selectObject(const Font& font);
  // Memory contexts only: a window context, or a null bitmap, changes nothing and gives a null
  // bitmap back.
  Bitmap selectObject(const Bitmap& bitmap);
  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  const Font& font() const { return font_; }
  const Bitmap& bitmap() const { return bitmap_; }

  // Lines with the selected pen: the start pixel is drawn, the end pixel is not.
  Point moveTo(Point p);  // returns the previous position
  Point currentPosition() const { return position_; }
  void lineTo(Point p);
  void polyline(std::span<const Point> points);  // leaves the current position alone

  // Fills exclude the right column and bottom row; empty or inverted rectangles draw nothing.
  void fillRect(const Rect& r, const Brush& brush);
  void frameRect(const Rect& r, const Brush& brush);  // 1-pixel border inside r
  void fillRegion(const Region& region, const Brush& brush);
  // Outline with the pen (inside r for 1-pixel pens), inside filled with the brush.
  void rectangle(const Rect& r);
  // The ellipse inscribed in r, outlined with the pen (centred on the edge) and filled.
  void ellipse(const Rect& r);

  Colour setPixel(Point p, Colour c);  // returns the colour set, or invalidColour outside
  Colour getPixel(Point p) const;      // invalidColour outside the surface
  void invertRect(const Rect& r);
  // Dotted (every other pixel) XOR border of r: drawing it twice restores the pixels.
  void drawFocusRect(const Rect& r);

  // Copies source pixels at `sourceOrigin` onto `dest`. Colour to one-bit: 1 where the source
  // pixel equals the source context's background colour, else 0. One-bit to colour: 1 takes
  // this context's background colour, 0 its text colour. A null bitmap on either side draws
  // nothing and gives false.
  bool bitBlt(const Rect& dest, const DeviceContext& source, Point sourceOrigin,
              RasterOp op = RasterOp::SrcCopy);
  // 24- or 32-bit device-independent pixels (bottom-up) written at `at`, unscaled.
  bool setDIBitsToDevice(Point at, const DibLayout& layout, std::span<const std::uint8_t> bits);
  // The icon at its own size, blended by its alpha.
  void drawIcon(Point at, const Icon& icon);
  // Straight alpha blend of a 32-bit DIB section: each colour byte becomes
  // (background x (255 - a) + source x a) / 255 truncated, a being the source's fourth byte.
  bool alphaBlend(Point at, const Bitmap& dib32);

  // Text in the selected font and text colour; the background is filled in the background
  // colour when the mode is opaque. Returns the height of the text. With CalcRect, `rect` keeps
  // its left and top and gets the right and bottom of the text, and nothing is drawn.
  int drawText(const QString& text, Rect& rect, TextFlags flags);
  Size textExtent(const QString& text) const;  // one line, "&" not processed

 private:
  DeviceContext(QImage* borrowed, Bitmap bitmap);
  detail::Surface surface() const;

  QImage* borrowed_ = nullptr;
  Bitmap bitmap_;
  Colour textColour_ = 0;
  Colour backColour_ = rgb(255, 255, 255);
  BackMode backMode_ = BackMode::Opaque;
  Pen pen_;
  Brush brush_;
  Font font_;
  Point position_;
};

}  // namespace winport::gdi
