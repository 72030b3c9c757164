/*
 * Tests how device contexts draw bitmaps: BitBlt between colour and one-bit surfaces and with
 * raster operations, limits on bitmap creation, the byte layout of device-independent bitmaps, DIB
 * sections sharing memory with the drawn pixels, alpha blending and icon drawing. Most tests draw
 * onto a Canvas pre-filled with the untouched colour, so any pixel still that colour was left
 * alone by the call.
 */
#include <limits>

#include <gtest/gtest.h>

#include "Canvas.h"
#include "winport/gdi/DeviceContext.h"

namespace winport::gdi {
namespace {

using namespace testing;

TEST(BitBlt, ColourToOneBitMarksPixelsEqualToTheSourceBackgroundColour) {
  Canvas source(3, 1);
  source.dc.setPixel({0, 0}, pureRed);
  source.dc.setPixel({1, 0}, pureBlue);
  source.dc.setPixel({2, 0}, pureRed);
  // The source's background colour decides the mask: pixels equal to it become white (1), and all
  // others become black.
  source.dc.setBackColour(pureRed);

  DeviceContext mask = DeviceContext::createMemory();
  // A bitmap compatible with a fresh memory context is one-bit, as the next assertion checks.
  mask.selectObject(Bitmap::createCompatible(mask, 3, 1));
  ASSERT_TRUE(mask.isMonochrome());
  ASSERT_TRUE(mask.bitBlt({0, 0, 3, 1}, source.dc, {0, 0}));
  EXPECT_EQ(mask.getPixel({0, 0}), white);
  EXPECT_EQ(mask.getPixel({1, 0}), black);
  EXPECT_EQ(mask.getPixel({2, 0}), white);
}

TEST(BitBlt, OneBitToColourTakesTheDestinationsBackgroundForOnesAndTextColourForZeros) {
  // The leftmost pixel is the high bit: 0xA0 is 1010 0000, which gives 1 0 1 for three pixels.
  const std::uint8_t rows[] = {0xA0, 0};  // 1 0 1
  DeviceContext mask = DeviceContext::createMemory();
  mask.selectObject(Bitmap::createMonochrome(3, 1, rows));
  Canvas target(5, 2);
  target.dc.setBackColour(pureRed);
  target.dc.setTextColour(pureBlue);
  // The rectangle is left, top, right, bottom with right and bottom excluded, so it covers x 1 to
  // 3 on row 1.
  ASSERT_TRUE(target.dc.bitBlt({1, 1, 4, 2}, mask, {0, 0}));
  EXPECT_EQ(target.at(1, 1), pureRed);
  EXPECT_EQ(target.at(2, 1), pureBlue);
  EXPECT_EQ(target.at(3, 1), pureRed);
  EXPECT_EQ(target.at(4, 1), untouched);  // right edge excluded
  EXPECT_EQ(target.at(1, 0), untouched);
}

TEST(BitBlt, CopiesColourAndInvertsTheDestination) {
  DeviceContext memory = DeviceContext::createMemory();
  const Bitmap picture = Bitmap::createColour(4, 4);
  memory.selectObject(picture);
  memory.fillRect({0, 0, 4, 4}, Brush::solid(pureRed));
  memory.setPixel({3, 3}, pureBlue);
  Canvas target(4, 4);
  // A 2 x 2 block is copied from source (2, 2), so target (1, 1) takes source (3, 3), the blue
  // pixel.
  target.dc.bitBlt({0, 0, 2, 2}, memory, {2, 2});
  EXPECT_EQ(target.at(0, 0), pureRed);
  EXPECT_EQ(target.at(1, 1), pureBlue);
  EXPECT_EQ(target.at(2, 2), untouched);
  // DstInvert ignores the source and inverts each destination channel, so red (255, 0, 0) becomes
  // (0, 255, 255).
  target.dc.bitBlt({0, 0, 1, 1}, memory, {0, 0}, RasterOp::DstInvert);
  EXPECT_EQ(target.at(0, 0), rgb(0, 255, 255));
  // The source bitmap still holds its blue pixel after both blits.
  EXPECT_EQ(picture.toImage().pixelColor(3, 3), QColor(0, 0, 255));
}

TEST(Bitmap, ZeroSizeFailsAndCannotBeSelected) {
  EXPECT_TRUE(Bitmap::createColour(0, 4).isNull());
  EXPECT_TRUE(Bitmap::createMonochrome(3, 0).isNull());
  EXPECT_TRUE(Bitmap::createDibSection(0, 0, 24).isNull());
  // 16 bits per pixel is refused for a DIB section, while 24 and 32 are accepted elsewhere.
  EXPECT_TRUE(Bitmap::createDibSection(2, 2, 16).isNull());
  // More bytes than memory can address: refused before anything is allocated.
  constexpr int kHuge = std::numeric_limits<int>::max();
  EXPECT_TRUE(Bitmap::createDibSection(kHuge, kHuge, 32).isNull());
  EXPECT_TRUE(Bitmap::createMonochrome(kHuge, kHuge).isNull());
  DeviceContext memory = DeviceContext::createMemory();
  // Selecting a null bitmap returns null and leaves the context on its default one-pixel-wide
  // monochrome bitmap.
  EXPECT_TRUE(memory.selectObject(Bitmap::createColour(-1, 5)).isNull());
  EXPECT_EQ(memory.width(), 1);
  EXPECT_TRUE(memory.isMonochrome());
}

TEST(Dib, TwentyFourBitPixelsAreBottomUpWithPaddedRows) {
  // 2 x 2 pixels: rows of 6 bytes padded to 8, bottom row first, blue-green-red.
  const std::vector<std::uint8_t> bits = {
      0,   0, 255, 0,   255, 0,   0, 0,  // bottom row: red, green
      255, 0, 0,   255, 255, 255, 0, 0,  // top row: blue, white
  };
  // Each row is 2 x 3 = 6 bytes, rounded up to a multiple of 4 to give 8, and two rows make 16
  // bytes.
  const DibLayout layout{2, 2, 24};
  ASSERT_EQ(layout.byteCount(), bits.size());
  DeviceContext memory = DeviceContext::createMemory();
  const Bitmap bitmap = Bitmap::createColour(2, 2);
  memory.selectObject(bitmap);
  ASSERT_TRUE(memory.setDIBitsToDevice({0, 0}, layout, bits));
  EXPECT_EQ(memory.getPixel({0, 0}), pureBlue);
  EXPECT_EQ(memory.getPixel({1, 0}), white);
  EXPECT_EQ(memory.getPixel({0, 1}), pureRed);
  EXPECT_EQ(memory.getPixel({1, 1}), rgb(0, 255, 0));
  // Reading back gives the same bytes, zero padding included.
  EXPECT_EQ(bitmap.readDib24(), bits);
  // Ten bytes are fewer than the 16 the layout needs, so the call is refused.
  EXPECT_FALSE(memory.setDIBitsToDevice({0, 0}, layout, std::span(bits).first(10)));
  // A layout whose byte count overflows is refused, not read past the bytes given.
  constexpr int kHuge = std::numeric_limits<int>::max();
  EXPECT_FALSE(memory.setDIBitsToDevice({0, 0}, DibLayout{kHuge, kHuge, 32}, bits));
}

TEST(Dib, SectionBytesAreTheDrawnPixels) {
  const Bitmap section = Bitmap::createDibSection(3, 2, 32);
  // 3 x 2 pixels x 4 bytes = 24; rows of 32-bit pixels need no padding.
  ASSERT_EQ(section.bits().size(), 24u);
  DeviceContext memory = DeviceContext::createMemory();
  memory.selectObject(section);
  // The top row starts at byte 12 (3 pixels x 4 bytes), stored blue, green, red, so byte 12 is 3
  // and byte 14 is 1.
  memory.setPixel({0, 0}, rgb(1, 2, 3));  // top row: the second row in memory
  EXPECT_EQ(section.bits()[12], 3);
  EXPECT_EQ(section.bits()[13], 2);
  EXPECT_EQ(section.bits()[14], 1);
  section.bits()[0] = 200;  // bottom-left blue byte
  // Writing the memory directly changes what the context reads; (0, 1) is the bottom-left pixel.
  EXPECT_EQ(memory.getPixel({0, 1}), rgb(0, 0, 200));
}

TEST(AlphaBlend, BlendsStraightAlphaTruncatingAndKeepsOutsidePixels) {
  const Bitmap icon = Bitmap::createDibSection(3, 1, 32);
  // Three blue-green-red-alpha quads with alpha 255, 0 and 128, not premultiplied.
  const std::uint8_t pixels[] = {100, 100, 100, 255, 100, 100, 100, 0, 100, 100, 100, 128};
  std::copy(std::begin(pixels), std::end(pixels), icon.bits().begin());
  Canvas canvas(4, 1, rgb(200, 200, 200));
  ASSERT_TRUE(canvas.dc.alphaBlend({0, 0}, icon));
  // Alpha 255 takes the source pixel whole, and alpha 0 on the next pixel keeps the destination.
  EXPECT_EQ(canvas.at(0, 0), rgb(100, 100, 100));
  EXPECT_EQ(canvas.at(1, 0), rgb(200, 200, 200));
  EXPECT_EQ(canvas.at(2, 0), rgb(149, 149, 149));  // (200 x 127 + 100 x 128) / 255 = 149.8
  // The fourth canvas pixel lies outside the three-pixel icon.
  EXPECT_EQ(canvas.at(3, 0), rgb(200, 200, 200));
  // A plain colour bitmap has no 32-bit pixels to blend, so it is refused.
  EXPECT_FALSE(canvas.dc.alphaBlend({0, 0}, Bitmap::createColour(1, 1)));
}

TEST(DrawIcon, DrawsOpaquePixelsAndLeavesTransparentOnes) {
  QImage picture(2, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(0, 0, 255, 255));
  // Red but with alpha 0, so drawing must leave the target pixel untouched.
  picture.setPixel(1, 0, qRgba(255, 0, 0, 0));
  Canvas canvas(3, 2);
  canvas.dc.drawIcon({1, 1}, Icon(picture));
  EXPECT_EQ(canvas.at(1, 1), pureBlue);
  EXPECT_EQ(canvas.at(2, 1), untouched);
  // This pixel lies left of the icon's origin.
  EXPECT_EQ(canvas.at(0, 1), untouched);
}

}  // namespace
}  // namespace winport::gdi
