// GradientFrame's picture, window shape, icon and saved properties.
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "cutter/controls/GradientFrame.h"
#include "cutter/controls/GradientFrameError.h"
#include "cutter/controls/GradientFrameGradient.h"
#include "cutter/controls/GradientFrameIconResource.h"
#include "winport/gdi/Region.h"
#include "winport/kernel/Resources.h"

namespace cutter::controls {
namespace {

using winport::gdi::Colour;
using winport::gdi::Rect;
using winport::gdi::Region;
using winport::ui::PropertyBag;
using winport::ui::PropertyValue;

// The frame under test is 200 x 90 pixels; every Frame below is placed at this size, and the
// picture checks walk exactly these rows and columns.
constexpr int kWidth = 200;
constexpr int kHeight = 90;

// The colour of a 180-degree gradient (the default angle) in row y of a rectangle h high:
// the second colour on top.
Colour rowColour(Colour light, Colour dark, int h, int y) {
  // Index h - 1 - y counts from the bottom row, so row 0 gets the last entry (the dark colour) and
  // row h - 1 gets entry 0 (the light colour). For example, h = 25 gives y = 0 → entry 24 of 24
  // (dark) and y = 24 → entry 0 (light).
  return gradientColour(light, dark, h - 1 - y, h - 1);
}

// Holds one frame with its initial properties, placed at 200 x 90. It gives the expected colour of
// each row, the caption's expected box and the border ring, so tests can check the whole picture
// pixel by pixel.
struct Frame {
  Frame() {
    // The getters that body, header and captionRect read return whatever initProperties set; place
    // then sizes the frame to the test rectangle.
    frame.initProperties();
    frame.place(QRect(0, 0, kWidth, kHeight));
  }
  // Reads the frame's drawn surface, not the screen, and turns the pixel into a Colour for exact
  // comparison.
  Colour at(int x, int y) const {
    return winport::gdi::fromQColor(QColor(frame.surface().pixel(x, y)));
  }
  // The background gradient spans the whole frame height, so row y is measured against kHeight.
  Colour body(int y) const {
    return rowColour(frame.BackLightColor(), frame.BackDarkColor(), kHeight, y);
  }
  // The header gradient spans only HeaderHeight rows, so the same row y gets a different entry
  // than in body.
  Colour header(int y) const {
    return rowColour(frame.HeaderLightColor(), frame.HeaderDarkColor(), frame.HeaderHeight(), y);
  }
  // Where the caption must lie: measured in the header font, placed by the alignment rules.
  Rect captionRect() const {
    // A 1 x 1 image serves only as a device context for measuring text in the header font; nothing
    // is drawn on it.
    QImage scratch(1, 1, QImage::Format_RGB32);
    winport::gdi::DeviceContext dc(scratch);
    dc.selectObject(winport::gdi::Font(frame.HeaderFont()));
    const winport::gdi::Size text = dc.textExtent(frame.Caption());
    // The width of "A" serves as the margin between the caption and the left or right edge.
    const int m = dc.textExtent(QStringLiteral("A")).width;
    const int h = frame.HeaderHeight();
    // Right alignment is the default branch, so any alignment other than 0 and 2 (1 and 3 in the
    // tests) lands here. For example, a text width of 40 and m = 8 give x = 200 - 40 - 8 = 152.
    int x = kWidth - text.width - m;
    if (frame.CaptionAlignment() == 2)
      x = static_cast<int>(std::nearbyint((kWidth - text.width) / 2.0));
    else if (frame.CaptionAlignment() == 0)
      x = m;
    // Centred vertically in the header. For example, h = 25 and a text height of 14 give 5.5,
    // which nearbyint rounds to the even 6 in the default rounding mode.
    const int y = static_cast<int>(std::nearbyint((h - text.height) / 2.0));
    // The rectangle is built as left, top, right, bottom from the measured text size.
    return {x, y, x + text.width, y + text.height};
  }
  // Collects every pixel whose colour is exactly TextColor, anywhere on the frame.
  std::vector<winport::gdi::Point> textPixels() const {
    std::vector<winport::gdi::Point> found;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (at(x, y) == frame.TextColor()) found.push_back({x, y});
    return found;
  }
  // Demands at least one text pixel, so an undrawn caption fails instead of passing vacuously.
  void expectCaptionOnlyIn(const Rect& rect) const {
    const auto pixels = textPixels();
    EXPECT_FALSE(pixels.empty());
    for (const auto& p : pixels) EXPECT_TRUE(rect.contains(p)) << p.x << "," << p.y;
  }
  // This is the shape the window mask is compared with: it reaches one pixel past the frame on the
  // right and bottom, with corners c by c.
  Region outline(int c) const {
    return Region::roundRectangle({0, 0, kWidth + 1, kHeight + 1}, c, c);
  }
  // XOR with the same shape shifted in by one pixel at the top left leaves the band that belongs
  // to only one of the two shapes, and that band is where the border colour is expected.
  Region ring(int c) const {
    return outline(c).combined(Region::roundRectangle({1, 1, kWidth, kHeight}, c, c),
                               winport::gdi::RegionCombine::Xor);
  }
  // Every pixel: border colour on the ring, header rows (text allowed inside `caption`), body
  // below.
  void expectPicture(int headerRows, const Rect& caption = {}) const {
    // The ring follows the frame's current Curvature, so tests that change it still check the
    // right border pixels.
    const Region border = ring(frame.Curvature());
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // The border is tested first, so it wins over header and caption pixels. Inside the
        // caption box a pixel may be either the header colour or the text colour; everywhere else
        // the colour must be exact.
        if (border.contains({x, y}))
          ASSERT_EQ(at(x, y), frame.BorderColor()) << x << "," << y;
        else if (y < headerRows && caption.contains({x, y}))
          ASSERT_TRUE(at(x, y) == header(y) || at(x, y) == frame.TextColor()) << x << "," << y;
        else
          ASSERT_EQ(at(x, y), y < headerRows ? header(y) : body(y)) << x << "," << y;
      }
  }
  // The frame under test.
  cutter::controls::GradientFrame frame;
};

TEST(GradientFramePicture, NewInstanceShowsBodyHeaderCaptionAndRoundedBorder) {
  Frame f;
  // 25 is the number of header rows a fresh frame draws.
  f.expectPicture(25, f.captionRect());
  f.expectCaptionOnlyIn(f.captionRect());
  // The darker colours lie on top at the default angle of 180 degrees.
  EXPECT_EQ(f.at(kWidth / 2, 1), rowColour(0xF7E0D3, 0xEDC5A7, 25, 1));
  EXPECT_EQ(f.body(kHeight - 2), rowColour(0xFCF4EF, 0xFAE8DC, kHeight, kHeight - 2));
  // The window is cut to the rounded outline: corners are outside, edges inside.
  EXPECT_EQ(f.frame.mask(), f.outline(10).toQRegion());
  for (auto [x, y] :
       {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
    EXPECT_FALSE(f.frame.mask().contains(QPoint(x, y))) << x << "," << y;
  for (auto [x, y] : {std::pair{kWidth / 2, 0}, {0, kHeight / 2}, {kWidth - 1, kHeight / 2}})
    EXPECT_TRUE(f.frame.mask().contains(QPoint(x, y))) << x << "," << y;
  // The top-left corner pixel by pixel: the shape cuts 3, 2 and 1 pixels from the first rows,
  // and the border begins right where it does.
  for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {2, 0}, {1, 0}, {0, 2}})
    EXPECT_FALSE(f.frame.mask().contains(QPoint(x, y))) << x << "," << y;
  // These pixels lie just inside the cut and must carry the border colour, so the border starts
  // where the mask does.
  for (auto [x, y] : {std::pair{3, 0}, {0, 3}, {2, 1}, {1, 2}}) {
    EXPECT_TRUE(f.frame.mask().contains(QPoint(x, y))) << x << "," << y;
    EXPECT_EQ(f.at(x, y), f.frame.BorderColor()) << x << "," << y;
  }

  // The PNG is only written out for viewing; nothing is checked against it.
  f.frame.surface().save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/gradient_frame.png"));
}

TEST(GradientFramePicture, CaptionAlignments) {
  // Alignments 1 and 3 both fall to the right-aligned branch of captionRect.
  for (int alignment : {0, 2, 1, 3}) {
    Frame f;
    f.frame.setCaption(QStringLiteral("Output"));
    f.frame.setCaptionAlignment(alignment);
    SCOPED_TRACE(alignment);
    f.expectCaptionOnlyIn(f.captionRect());
  }
}

TEST(GradientFramePicture, SquareCornersWithCurvatureZero) {
  Frame f;
  f.frame.setCurvature(0);
  // With curvature 0 the mask is the plain frame rectangle, so all four corners are inside and
  // border-coloured.
  EXPECT_EQ(f.frame.mask(), QRegion(0, 0, kWidth, kHeight));
  for (auto [x, y] :
       {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
    EXPECT_EQ(f.at(x, y), f.frame.BorderColor());
  f.expectPicture(25, f.captionRect());
}

TEST(GradientFramePicture, NoHeaderForOtherStylesOrZeroHeight) {
  // Two style values and a zero header height should each leave no header at all: every non-border
  // pixel is body, and there is no caption.
  const std::vector<std::function<void(GradientFrame&)>> withoutHeader = {
      [](GradientFrame& frame) { frame.setStyle(1); },
      [](GradientFrame& frame) { frame.setStyle(-1); },
      [](GradientFrame& frame) { frame.setHeaderHeight(0); }};
  for (const auto& change : withoutHeader) {
    Frame f;
    change(f.frame);
    f.expectPicture(0);
    EXPECT_TRUE(f.textPixels().empty());
  }
}

TEST(GradientFramePicture, OnePixelHeaderDrawsOneRowInTheFirstColour) {
  Frame f;
  f.frame.setCaption(QString());
  // With one header row, rowColour gives entry 0 of 0, which is the first (light) colour.
  f.frame.setHeaderHeight(1);
  // The header row shows only outside the rounded border, at the cut-off corner.
  EXPECT_EQ(f.at(0, 0), f.frame.HeaderLightColor());
  f.expectPicture(1);
  // Row 1 already belongs to the body.
  EXPECT_EQ(f.at(kWidth / 2, 1), f.body(1));
}

TEST(GradientFramePicture, HeaderFarTallerThanTheFrameDrawsOnlyItsVisibleRows) {
  Frame f;
  // Every one of the 90 rows is then a header row; expectPicture(kHeight) checks them all against
  // the header gradient.
  f.frame.setHeaderHeight(INT32_MAX);  // 2^31 - 1 gradient lines, 90 of them on the frame
  f.expectPicture(kHeight);
  EXPECT_TRUE(f.textPixels().empty());  // the caption is centred far below
}

TEST(GradientFramePicture, CaptionIsDrawnAsCodePageTextUpToItsFirstNul) {
  const auto picture = [](const QString& caption) {
    // copy() detaches the picture from the frame, which is destroyed when the lambda returns.
    Frame f;
    f.frame.setCaption(caption);
    return f.frame.surface().copy();
  };
  // U+2713 has no code in the ANSI code page and shows as "?".
  EXPECT_EQ(picture(QStringLiteral("Mark \u2713")), picture(QStringLiteral("Mark ?")));
  // Text after an embedded NUL must not show.
  EXPECT_EQ(picture(QStringLiteral("Cut") + QChar(0) + QStringLiteral(" me")),
            picture(QStringLiteral("Cut")));
  // This shows that " me" does change the picture, so the NUL comparison above is not passing by
  // chance.
  EXPECT_NE(picture(QStringLiteral("Cut me")), picture(QStringLiteral("Cut")));
}

TEST(GradientFramePicture, UntranslatableColoursDrawWhite) {
  Frame f;
  // With style 1 there is no header, so the centre pixel is pure background.
  f.frame.setStyle(1);
  f.frame.setBackLightColor(0x80000063);
  f.frame.setBackDarkColor(0x05000000);
  EXPECT_EQ(f.at(kWidth / 2, kHeight / 2), 0xFFFFFFu);
}

TEST(GradientFrameEvents, ResizeIsRaisedAfterTheRedraw) {
  GradientFrame frame;
  frame.initProperties();
  std::vector<Colour> seen;
  // The slot reads the surface while Resize is being raised, so the colour it sees proves the
  // redraw at the new size came first.
  QObject::connect(&frame, &GradientFrame::Resize, [&] {
    seen.push_back(winport::gdi::fromQColor(QColor(frame.surface().pixel(50, 1))));
  });
  frame.place(QRect(0, 0, 100, 40));
  // Placing the frame once raises Resize exactly once.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], rowColour(frame.HeaderLightColor(), frame.HeaderDarkColor(), 25, 1));
}

TEST(GradientFrameEvents, MouseInputIsPassedOn) {
  Frame f;
  std::vector<QString> events;
  const auto record = [&](const char* name) {
    // Each handler formats name, button, shift, x and y into one string, so the expected list
    // below checks both the order and the arguments.
    return [&events, name](std::int16_t button, std::int16_t shift, float x, float y) {
      events.push_back(QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(QLatin1String(name))
                           .arg(button)
                           .arg(shift)
                           .arg(x)
                           .arg(y));
    };
  };
  QObject::connect(&f.frame, &GradientFrame::MouseDown, record("down"));
  QObject::connect(&f.frame, &GradientFrame::MouseMove, record("move"));
  QObject::connect(&f.frame, &GradientFrame::MouseUp, record("up"));
  QObject::connect(&f.frame, &GradientFrame::Click,
                   [&] { events.push_back(QStringLiteral("click")); });
  // Moves carry no button of their own; `held` gives the buttons down at the time of the event.
  const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held,
                        Qt::KeyboardModifiers keys) {
    QMouseEvent event(type, QPointF(at), QPointF(f.frame.mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, keys);
    QCoreApplication::sendEvent(&f.frame, &event);
  };
  // A left press with Shift held comes through as button 1, shift 1.
  send(QEvent::MouseButtonPress, QPoint(5, 6), Qt::LeftButton, Qt::ShiftModifier);
  // During the move the held left button is reported as button 1.
  send(QEvent::MouseMove, QPoint(7, 8), Qt::LeftButton, Qt::NoModifier);
  // The release reports button 1 even though no button is held afterwards, and Click follows
  // MouseUp.
  send(QEvent::MouseButtonRelease, QPoint(9, 10), Qt::NoButton, Qt::NoModifier);
  EXPECT_EQ(events,
            (std::vector<QString>{QStringLiteral("down 1 1 5 6"), QStringLiteral("move 1 0 7 8"),
                                  QStringLiteral("up 1 0 9 10"), QStringLiteral("click")}));
}

// --- icon ---------------------------------------------------------------------------------

std::vector<unsigned char> bitmapResource(std::int32_t width, std::int32_t height,
                                          std::uint16_t bits,
                                          const std::vector<unsigned char>& pixels) {
  // Builds a 40-byte header followed by the pixel bytes. The field offsets are: size 0, width 4,
  // height 8, planes 12, bits 14, compression 16, image size 20. ResourceHeaderChecks edits bytes
  // at these offsets.
  std::vector<unsigned char> bytes;
  const auto put = [&bytes](std::uint32_t value, int size) {
    // Values are written little-endian, low byte first; put(40, 4) gives 0x28, 0, 0, 0.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
  };
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(bits, 2);
  put(0, 4);
  // The image-size field is the number of pixel bytes actually supplied, so a truncated resource
  // reports its shorter length.
  put(static_cast<std::uint32_t>(pixels.size()), 4);
  for (int i = 0; i < 4; ++i) put(0, 4);  // resolution, colours used and important
  bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  return bytes;
}

// Bottom row first, each pixel blue, green, red, alpha.
const std::vector<unsigned char> kIconPixels = {
    200, 100, 50, 128, /**/ 255, 255, 255, 1,   // bottom row: half and nearly transparent
    10,  20,  30, 255, /**/ 90,  90,  90,  0};  // top row: opaque and fully transparent
constexpr int kIconId = 7001;
constexpr int kTruncatedIconId = 7002;
constexpr int kTwentyFourBitIconId = 7003;

// Function-local statics register the three resources once per process, however many tests call
// this, and keep the byte vectors alive for as long as the registrations point into them.
void registerTestIcons() {
  static const std::vector<unsigned char> icon = bitmapResource(2, 2, 32, kIconPixels);
  // This resource has its last pixel byte missing.
  static const std::vector<unsigned char> truncated = bitmapResource(
      2, 2, 32, std::vector<unsigned char>(kIconPixels.begin(), kIconPixels.end() - 1));
  // The same 16 pixel bytes, but declared as 24 bits per pixel.
  static const std::vector<unsigned char> twentyFour = bitmapResource(2, 2, 24, kIconPixels);
  [[maybe_unused]] static const winport::kernel::ResourceRegistration registrations[] = {
      {"BITMAP", kIconId, icon.data(), icon.size()},
      {"BITMAP", kTruncatedIconId, truncated.data(), truncated.size()},
      {"BITMAP", kTwentyFourBitIconId, twentyFour.data(), twentyFour.size()}};
}

// (background x (255 - a) + icon x a) / 255, truncated, per channel.
Colour blended(Colour background, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  // Worked example: a background channel of 200, an icon channel of 50 and a = 128 give (200 × 127
  // + 50 × 128) / 255 = 31800 / 255 = 124, truncated.
  const auto mix = [a](unsigned bg, unsigned icon) { return (bg * (255u - a) + icon * a) / 255u; };
  return winport::gdi::rgb(static_cast<std::uint8_t>(mix(winport::gdi::red(background), r)),
                           static_cast<std::uint8_t>(mix(winport::gdi::green(background), g)),
                           static_cast<std::uint8_t>(mix(winport::gdi::blue(background), b)));
}

TEST(GradientFrameIcon, BlendsOverTheHeaderAndMovesALeftCaption) {
  registerTestIcons();
  Frame f;
  f.frame.setIconResID(std::int32_t{kIconId});
  // The icon's top-left pixel lies on the rounded border, which is drawn over it.
  EXPECT_EQ(f.at(2, 2), f.frame.BorderColor());
  EXPECT_EQ(f.at(3, 2), f.header(2));
  // Bytes 200, 100, 50 are blue, green, red, so red 50, green 100, blue 200 are blended at alpha
  // 128.
  EXPECT_EQ(f.at(2, 3), blended(f.header(3), 50, 100, 200, 128));
  EXPECT_EQ(f.at(3, 3), blended(f.header(3), 255, 255, 255, 1));
  // With the icon shown, the caption is expected HeaderHeight pixels further right than
  // captionRect computes.
  f.expectCaptionOnlyIn(f.captionRect().translated(f.frame.HeaderHeight(), 0));

  f.frame.setIconResID(std::int16_t{0});
  EXPECT_EQ(f.at(2, 3), f.header(3));
  f.expectCaptionOnlyIn(f.captionRect());
}

TEST(GradientFrameIcon, ZeroInAnyFormRemovesTheIcon) {
  registerTestIcons();
  for (const PropertyValue& zero :
       {PropertyValue{std::int32_t{0}}, PropertyValue{0.0}, PropertyValue{false},
        PropertyValue{QStringLiteral("0")}, PropertyValue{QStringLiteral(" 0 ")}}) {
    Frame f;
    f.frame.setIconResID(std::int32_t{kIconId});
    // Each form of zero, whether number, boolean or text with spaces, must clear the icon set just
    // before.
    f.frame.setIconResID(zero);
    EXPECT_EQ(f.at(2, 3), f.header(3)) << winport::ui::toText(zero).toStdString();
  }
}

TEST(GradientFrameIcon, UnusableResourceRaises1000AndKeepsTheIconShown) {
  registerTestIcons();
  Frame f;
  // A text id is accepted and shows the icon, giving a state that the failing calls below must not
  // disturb.
  f.frame.setIconResID(QStringLiteral("7001"));
  const QImage before = f.frame.surface().copy();
  std::vector<QString> notices;
  // The listener is attached after the successful set, so any notice would have to come from a
  // failed one.
  f.frame.setPropertyChangedListener([&](const QString& name) { notices.push_back(name); });
  // The failures covered are an unregistered id, a truncated resource and a 24-bit resource.
  for (int id : {7999, kTruncatedIconId, kTwentyFourBitIconId}) {
    try {
      f.frame.setIconResID(std::int32_t{id});
      ADD_FAILURE() << id << " loaded";
    } catch (const GradientFrameError& error) {
      EXPECT_EQ(error.number(), 1000);
      EXPECT_STREQ(error.what(), "Resource ID not found or resource file not compiled");
    }
    // The property keeps its previous text value, and the picture is unchanged.
    EXPECT_TRUE(winport::ui::sameValue(f.frame.IconResID(), QStringLiteral("7001")));
    EXPECT_EQ(f.frame.surface(), before);
  }
  EXPECT_TRUE(notices.empty());
}

TEST(GradientFrameIcon, ResourceHeaderChecks) {
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    bool usable;
  };
  // Copies a valid resource and overwrites one header byte at the given offset.
  auto withField = [](std::size_t offset, unsigned char value) {
    auto bytes = bitmapResource(2, 2, 32, kIconPixels);
    bytes[offset] = value;
    return bytes;
  };
  // With a width and height of 0x7FFFFFFF each at 4 bytes a pixel, the image size exceeds 32 bits.
  // "header cut" supplies only 6 bytes.
  const std::vector<Case> cases = {
      {"plain 32-bit", bitmapResource(2, 2, 32, kIconPixels), true},
      {"header size 41", withField(0, 41), false},
      {"two planes", withField(12, 2), false},
      {"compressed", withField(16, 3), false},
      {"24 bits", bitmapResource(2, 2, 24, kIconPixels), false},
      {"zero width", bitmapResource(0, 2, 32, kIconPixels), false},
      {"top-down", bitmapResource(2, -2, 32, kIconPixels), false},
      {"one byte short", bitmapResource(2, 2, 32, {kIconPixels.begin(), kIconPixels.end() - 1}),
       false},
      {"size beyond 32 bits", bitmapResource(0x7FFFFFFF, 0x7FFFFFFF, 32, kIconPixels), false},
      {"header cut", {40, 0, 0, 0, 2, 0}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(parseIconResource(std::as_bytes(std::span(c.bytes))).has_value(), c.usable) << c.what;
}

// --- saved properties ---------------------------------------------------------------------

TEST(GradientFrameProperties, DefaultsAreNotStored) {
  GradientFrame frame;
  frame.initProperties();
  // A frame at its initial properties writes an empty bag.
  EXPECT_TRUE(frame.writeProperties().isEmpty());
}

TEST(GradientFrameProperties, KeysAreReadInAnyLetterCase) {
  registerTestIcons();
  PropertyBag bag;
  bag.write(QStringLiteral("caption"), QStringLiteral("Output Format"));
  bag.write(QStringLiteral("HEADERHEIGHT"), std::int32_t{30});
  bag.write(QStringLiteral("backAngle"), std::int16_t{90});
  bag.write(QStringLiteral("bordercolor"), winport::ui::ColourValue{0x112233});
  // Reading an unregistered icon id raises nothing, yet the value is kept and written back
  // (IconResID below).
  bag.write(QStringLiteral("iconresid"), std::int32_t{7999});  // missing: no icon, no error
  GradientFrame frame;
  frame.readProperties(bag);
  EXPECT_EQ(frame.Caption(), QStringLiteral("Output Format"));
  EXPECT_EQ(frame.HeaderHeight(), 30);
  EXPECT_EQ(frame.BackAngle(), 90);
  EXPECT_EQ(frame.BorderColor(), 0x112233u);
  // Curvature is absent from the bag and reads as 10.
  EXPECT_EQ(frame.Curvature(), 10);
  // Only the values read from the bag are written back; defaults such as Curvature are left out.
  EXPECT_EQ(frame.writeProperties(), [] {
    PropertyBag saved;
    saved.write(QStringLiteral("BackAngle"), std::int16_t{90});
    saved.write(QStringLiteral("BorderColor"), winport::ui::ColourValue{0x112233});
    saved.write(QStringLiteral("Caption"), QStringLiteral("Output Format"));
    saved.write(QStringLiteral("HeaderHeight"), std::int32_t{30});
    saved.write(QStringLiteral("IconResID"), std::int32_t{7999});
    return saved;
  }());
}

TEST(GradientFrameProperties, EachSetterStoresItsKeyAndNotifiesTheHost) {
  registerTestIcons();
  winport::gdi::FontDescription courier;
  courier.face = QStringLiteral("Courier New");
  struct Case {
    const char* key;
    std::function<void(GradientFrame&)> set;
    PropertyValue stored;
  };
  const std::vector<Case> cases = {
      {"HeaderAngle", [](GradientFrame& f) { f.setHeaderAngle(90); }, std::int16_t{90}},
      {"BackAngle", [](GradientFrame& f) { f.setBackAngle(0); }, std::int16_t{0}},
      {"BackDarkColor", [](GradientFrame& f) { f.setBackDarkColor(1); },
       winport::ui::ColourValue{1}},
      {"BackLightColor", [](GradientFrame& f) { f.setBackLightColor(2); },
       winport::ui::ColourValue{2}},
      {"BorderColor", [](GradientFrame& f) { f.setBorderColor(3); }, winport::ui::ColourValue{3}},
      {"Caption", [](GradientFrame& f) { f.setCaption(QStringLiteral("x")); }, QStringLiteral("x")},
      {"HeaderDarkColor", [](GradientFrame& f) { f.setHeaderDarkColor(4); },
       winport::ui::ColourValue{4}},
      {"HeaderLightColor", [](GradientFrame& f) { f.setHeaderLightColor(5); },
       winport::ui::ColourValue{5}},
      {"Style", [](GradientFrame& f) { f.setStyle(1); }, std::int32_t{1}},
      {"TextColor", [](GradientFrame& f) { f.setTextColor(6); }, winport::ui::ColourValue{6}},
      {"HeaderHeight", [](GradientFrame& f) { f.setHeaderHeight(20); }, std::int32_t{20}},
      {"HeaderFont", [&](GradientFrame& f) { f.setHeaderFont(courier); }, courier},
      {"CaptionAlignment", [](GradientFrame& f) { f.setCaptionAlignment(2); }, std::int32_t{2}},
      {"IconResID", [](GradientFrame& f) { f.setIconResID(std::int32_t{kIconId}); },
       std::int32_t{kIconId}},
      {"Curvature", [](GradientFrame& f) { f.setCurvature(4); }, std::int32_t{4}}};
  // Each case starts from a fresh frame, so the changed property is the only non-default value to
  // save.
  for (const Case& c : cases) {
    Frame f;
    std::vector<QString> notices;
    f.frame.setPropertyChangedListener([&](const QString& name) { notices.push_back(name); });
    c.set(f.frame);
    // Exactly one notice, named in the property's own letter case.
    EXPECT_EQ(notices, std::vector<QString>{QString::fromLatin1(c.key)});
    const PropertyBag saved = f.frame.writeProperties();
    ASSERT_EQ(saved.entries().size(), 1u) << c.key;
    // The saved key is the property name in lower case.
    EXPECT_EQ(saved.entries()[0].first, QString::fromLatin1(c.key).toLower());
    EXPECT_TRUE(winport::ui::sameValue(saved.entries()[0].second, c.stored)) << c.key;
  }
}

}  // namespace
}  // namespace cutter::controls
