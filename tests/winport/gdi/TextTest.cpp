/*
 * Checks drawText and textExtent on a TextCanvas: white paper, dark blue ink and transparent
 * background mode. Sizes are checked by measuring with CalcRect, and drawn text by the box of ink
 * pixels found by boundsOf. Expected sizes come from textExtent of the same string, and ink
 * positions are compared between alignments rather than with fixed coordinates.
 */
#include <optional>

#include <gtest/gtest.h>

#include "Canvas.h"
#include "winport/gdi/DeviceContext.h"

namespace winport::gdi {
namespace {

using testing::Canvas;
using testing::untouched;

constexpr Colour ink = rgb(0, 0, 128);
constexpr Colour paper = rgb(255, 255, 255);

struct Bounds {
  // Left and top start above any canvas size and right and bottom at -1, so the first pixel sets
  // all four. Right and bottom are exclusive (x + 1, y + 1).
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
// The box around every pixel of a colour.
std::optional<Bounds> boundsOf(const Canvas& canvas, Colour c) {
  const auto pixels = canvas.pixelsOf(c);
  if (pixels.empty()) return std::nullopt;
  Bounds b;
  for (const auto& [x, y] : pixels) {
    b.left = std::min(b.left, x);
    b.top = std::min(b.top, y);
    b.right = std::max(b.right, x + 1);
    b.bottom = std::max(b.bottom, y + 1);
  }
  return b;
}

struct TextCanvas : Canvas {
  TextCanvas(int w, int h) : Canvas(w, h, paper) {
    dc.setTextColour(ink);
    dc.setBackMode(BackMode::Transparent);
  }
};

// CalcRect keeps left and top and sets right and bottom to the text's width and height, and
// drawText returns that height. A lone & is dropped unless NoPrefix is set, && measures as one &,
// and alignment flags do not move the rect.
TEST(DrawText, CalcRectKeepsLeftAndTopAndMeasuresWithoutDrawing) {
  TextCanvas canvas(200, 60);
  const Size extent = canvas.dc.textExtent(QStringLiteral("Open"));
  ASSERT_GT(extent.width, 0);
  struct Case {
    const char* text;
    TextFlags flags;
    QString measuredAs;
  };
  const Case cases[] = {
      {"&Open", {}, QStringLiteral("Open")},
      {"&Open", TextFlag::NoPrefix, QStringLiteral("&Open")},
      {"A&&B", TextFlag::SingleLine, QStringLiteral("A&B")},
      {"Open", TextFlag::Centre | TextFlag::SingleLine | TextFlag::VCentre, QStringLiteral("Open")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Rect r{7, 5, 150, 50};
    const int height =
        canvas.dc.drawText(QString::fromUtf8(c.text), r, c.flags | TextFlag::CalcRect);
    const Size expected = canvas.dc.textExtent(c.measuredAs);
    EXPECT_EQ(r, (Rect{7, 5, 7 + expected.width, 5 + expected.height}));
    EXPECT_EQ(height, expected.height);
  }
  // Measuring must not draw, so every pixel is still paper.
  EXPECT_EQ(canvas.pixelsOf(paper).size(), 200u * 60u);

  // No text: no line, except on a single line, which always has its height.
  for (const TextFlags flags : {TextFlags{}, TextFlags{TextFlag::WordBreak}}) {
    Rect r{7, 5, 150, 50};
    EXPECT_EQ(canvas.dc.drawText(QString(), r, flags | TextFlag::CalcRect), 0);
    EXPECT_EQ(r, (Rect{7, 5, 7, 5}));
  }
  Rect single{7, 5, 150, 50};
  canvas.dc.drawText(QString(), single, TextFlag::SingleLine | TextFlag::CalcRect);
  EXPECT_EQ(single, (Rect{7, 5, 7, 5 + extent.height}));
}

TEST(DrawText, WordBreakWrapsWithinTheWidthAndALongWordWidensTheRectangle) {
  TextCanvas canvas(10, 10);
  const int lineHeight = canvas.dc.textExtent(QStringLiteral("x")).height;
  const int wordWidth = canvas.dc.textExtent(QStringLiteral("alpha")).width;
  // The width fits "alpha" but not "alpha beta", so the text wraps into "alpha", "beta" and, after
  // the newline, "beta": 3 lines.
  Rect r{0, 0, wordWidth + 2, 0};
  canvas.dc.drawText(QStringLiteral("alpha beta\nbeta"), r,
                     TextFlag::WordBreak | TextFlag::CalcRect);
  EXPECT_EQ(r.height(), 3 * lineHeight);
  EXPECT_LE(r.width(), wordWidth + 2);

  // The width is 5, narrower than "alpha". The word is not split; the rect widens to the word and
  // gets one line's height.
  Rect narrow{3, 4, 8, 4};
  canvas.dc.drawText(QStringLiteral("alpha"), narrow, TextFlag::WordBreak | TextFlag::CalcRect);
  EXPECT_EQ(narrow, (Rect{3, 4, 3 + wordWidth, 4 + lineHeight}));
}

TEST(DrawText, AlignsInsideTheRectangle) {
  const QString text = QStringLiteral("Check Files");
  struct Case {
    TextFlags flags;
    int shiftX;  // against left alignment, as a fraction of the free width: 0, 1/2, 1
    bool vertical;
  };
  std::optional<Bounds> leftAligned;
  int freeWidth = 0;
  int freeHeight = 0;
  for (const Case& c :
       {Case{TextFlag::SingleLine, 0, false}, Case{TextFlag::Centre, 1, false},
        Case{TextFlag::Right, 2, false}, Case{TextFlag::SingleLine | TextFlag::VCentre, 0, true}}) {
    TextCanvas canvas(140, 40);
    // The rect is 120 x 30. Case one is the left-aligned reference.
    Rect r{10, 5, 130, 35};
    const Size extent = canvas.dc.textExtent(text);
    freeWidth = r.width() - extent.width;
    freeHeight = r.height() - extent.height;
    canvas.dc.drawText(text, r, c.flags);
    const auto b = boundsOf(canvas, ink);
    ASSERT_TRUE(b);
    if (!leftAligned) {
      leftAligned = b;
      continue;
    }
    // For example, with a text width of 70 the free width is 50, so Centre shifts 25 and Right
    // shifts 50. VCentre shifts by half the free height.
    const int dx = c.shiftX == 1 ? freeWidth / 2 : c.shiftX == 2 ? freeWidth : 0;
    EXPECT_EQ(b->left - leftAligned->left, dx);
    EXPECT_EQ(b->top - leftAligned->top, c.vertical ? freeHeight / 2 : 0);
  }
}

TEST(DrawText, GlyphsAreSolidTextColourClippedToTheRectangleUnlessNoClip) {
  const QString text = QStringLiteral("Wide text here");
  for (const bool noClip : {false, true}) {
    TextCanvas canvas(120, 30);
    canvas.dc.setBackMode(BackMode::Opaque);
    canvas.dc.setBackColour(rgb(255, 255, 0));
    // The rect ends at x 30, so "Wide text here" must run past it.
    Rect r{5, 5, 30, 25};
    canvas.dc.drawText(text, r, noClip ? TextFlags(TextFlag::NoClip) : TextFlags());
    const auto b = boundsOf(canvas, ink);
    ASSERT_TRUE(b);
    // No antialiasing: only paper, background and ink colours.
    EXPECT_EQ(canvas.pixelsOf(paper).size() + canvas.pixelsOf(ink).size() +
                  canvas.pixelsOf(rgb(255, 255, 0)).size(),
              120u * 30u);
    if (noClip) {
      EXPECT_GT(b->right, 30);
    } else {
      EXPECT_LE(b->right, 30);
      // With clipping, both the ink and the opaque yellow background stop exactly at the rect's
      // right edge.
      EXPECT_EQ(boundsOf(canvas, rgb(255, 255, 0))->right, 30);
    }
  }
}

TEST(DrawText, AmpersandUnderlinesTheNextCharacterOnly) {
  TextCanvas plain(80, 20);
  TextCanvas marked(80, 20);
  Rect r1{2, 2, 80, 20};
  Rect r2 = r1;
  plain.dc.drawText(QStringLiteral("Open"), r1, {});
  marked.dc.drawText(QStringLiteral("&Open"), r2, {});
  const int oWidth = plain.dc.textExtent(QStringLiteral("O")).width;
  std::set<int> rows;
  int differing = 0;
  // The & draws an underline and nothing else, so every difference lies on one row, within the
  // width of the O that starts at x 2, and is ink.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x)
      if (plain.at(x, y) != marked.at(x, y)) {
        ++differing;
        rows.insert(y);
        EXPECT_GE(x, 2);
        EXPECT_LT(x, 2 + oWidth);
        EXPECT_EQ(marked.at(x, y), ink);
      }
  EXPECT_GT(differing, 0);
  EXPECT_EQ(rows.size(), 1u);
}

}  // namespace
}  // namespace winport::gdi
