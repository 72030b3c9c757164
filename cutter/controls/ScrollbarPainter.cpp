/*
 * Paints each part of the scroll bar in one of four looks, chosen from the model's style and
 * whether the Luna theme is active. PaintParts gets the parts and their rectangles from
 * partsInOrder. It then draws each one with plain drawing calls (classic and flat), with the
 * visual style's parts and states (themed), or hands its rectangle, part and state to the owner's
 * callback. A part's state comes from the input flags, with hot winning over pressed.
 * DrawFlatButton builds each flat arrow in memory contexts before copying it, and CreateTrackBrush
 * makes the checkerboard used by classic and flat tracks.
 */
#include "cutter/controls/ScrollbarPainter.h"

#include <array>
#include <cstdint>
#include <vector>

#include "cutter/controls/ScrollbarTheme.h"
#include "winport/gdi/Bitmap.h"
#include "winport/gdi/SystemColours.h"

namespace cutter::controls {

namespace {

using winport::gdi::Brush;
using winport::gdi::DeviceContext;
using winport::gdi::FrameFlag;
using winport::gdi::FrameFlags;
using winport::gdi::Rect;
using winport::gdi::ScrollArrow;
using winport::gdi::SystemColour;

// Compared with ThumbLength in paintThemedPart: a ThumbLength of 15 draws the thumb face alone,
// while 16 also draws the gripper.
constexpr int kMinimumGripperThumb = 16;  // a shorter themed thumb has no gripper

enum class Look { Classic, Flat, Themed, OwnerDraw };

// The Themed style is honoured only while the theme is active and otherwise falls back to Classic.
// Classic itself, and any value no case matches, also end at Classic.
Look lookOf(ScrollbarStyle style, bool isThemed) {
  switch (style) {
    case ScrollbarStyle::Flat:
      return Look::Flat;
    case ScrollbarStyle::Themed:
      return isThemed ? Look::Themed : Look::Classic;
    case ScrollbarStyle::OwnerDraw:
      return Look::OwnerDraw;
    case ScrollbarStyle::Classic:
      break;
  }
  return Look::Classic;
}

struct PartToPaint {
  ScrollbarPart part;
  Rect rect;
};

// The order matters because nothing is erased first: later parts paint over earlier ones, so the
// thumb, listed after both track pieces, ends up on top. Without a track, only the two buttons
// and, if the model has one, the short track are listed.
std::vector<PartToPaint> partsInOrder(const ScrollbarModel& model) {
  std::vector<PartToPaint> order{{ScrollbarPart::Button1, model.Button1Rect()},
                                 {ScrollbarPart::Button2, model.Button2Rect()}};
  if (model.HasTrack()) {
    order.push_back({ScrollbarPart::Track1, model.Track1Rect()});
    order.push_back({ScrollbarPart::Track2, model.Track2Rect()});
    order.push_back({ScrollbarPart::Thumb, model.ThumbRect()});
  }
  if (model.HasShortTrack()) order.push_back({ScrollbarPart::ShortTrack, model.ShortTrackRect()});
  return order;
}

// ShortTrack has no pressed flag and always reports false.
bool pressedFlagOf(ScrollbarPart part, const ScrollbarPartFlags& flags) {
  switch (part) {
    case ScrollbarPart::Button1:
      return flags.Button1Pressed;
    case ScrollbarPart::Button2:
      return flags.Button2Pressed;
    case ScrollbarPart::Track1:
      return flags.Track1Pressed;
    case ScrollbarPart::Track2:
      return flags.Track2Pressed;
    case ScrollbarPart::Thumb:
      return flags.ThumbPressed;
    case ScrollbarPart::ShortTrack:
      break;
  }
  return false;
}

bool hotFlagOf(ScrollbarPart part, const ScrollbarPartFlags& flags) {
  switch (part) {
    case ScrollbarPart::Button1:
      return flags.Button1Hot;
    case ScrollbarPart::Button2:
      return flags.Button2Hot;
    case ScrollbarPart::Thumb:
      return flags.ThumbHot;
    default:
      return false;  // tracks are never hot
  }
}

// Hot is tested before pressed.
ScrollbarState stateOf(ScrollbarPart part, const ScrollbarPartFlags& flags) {
  // So a part flagged both hot and pressed reports Hot.
  if (hotFlagOf(part, flags)) return ScrollbarState::Hot;
  return pressedFlagOf(part, flags) ? ScrollbarState::Pressed : ScrollbarState::Normal;
}

// Button1 is the starting end (left or up). Any other part gets the far end (right or down).
ScrollArrow arrowOf(ScrollbarPart button, const ScrollbarModel& model) {
  const bool horizontal = model.Orientation() == ScrollbarOrientation::Horizontal;
  if (button == ScrollbarPart::Button1) return horizontal ? ScrollArrow::Left : ScrollArrow::Up;
  return horizontal ? ScrollArrow::Right : ScrollArrow::Down;
}

// Draws one part with plain drawing calls, where flat selects the flat button and thumb forms.
// Pressed is forced to false on a disabled bar, so a disabled track or classic button never shows
// as pressed.
void paintClassicOrFlatPart(DeviceContext& dc, const PartToPaint& item,
                            const ScrollbarPaintSource& source, bool flat) {
  const Rect& rect = item.rect;
  const bool pressed = source.enabled && pressedFlagOf(item.part, source.flags);
  switch (item.part) {
    case ScrollbarPart::Button1:
    case ScrollbarPart::Button2: {
      if (rect.isEmpty()) return;  // hidden buttons
      const ScrollArrow arrow = arrowOf(item.part, source.model);
      // Disabled buttons are inactive frame controls, and flat ones are also flagged flat. Enabled
      // flat buttons go through DrawFlatButton so the hot state can show. Enabled classic buttons
      // tell only pressed (pushed and flat) from normal.
      if (!source.enabled)
        winport::gdi::drawFrameControl(
            dc, rect, arrow,
            flat ? FrameFlag::Flat | FrameFlag::Inactive : FrameFlags(FrameFlag::Inactive));
      else if (flat)
        DrawFlatButton(dc, rect, arrow, stateOf(item.part, source.flags));
      else
        winport::gdi::drawFrameControl(
            dc, rect, arrow, pressed ? FrameFlag::Flat | FrameFlag::Pushed : FrameFlags());
      return;
    }
    case ScrollbarPart::Track1:
    case ScrollbarPart::Track2:
      // A pressed track piece is filled solid black; otherwise it gets the shared checkerboard
      // brush.
      dc.fillRect(rect,
                  pressed ? Brush::stock(winport::gdi::StockBrush::Black) : source.trackBrush);
      return;
    case ScrollbarPart::ShortTrack:
      // The short track has no pressed state, so it always takes the checkerboard.
      dc.fillRect(rect, source.trackBrush);
      return;
    case ScrollbarPart::Thumb:
      // A disabled bar shows the track where its thumb would be; a flat thumb at rest is a face
      // with a one-pixel shadow frame, so no earlier picture shows through in either case.
      if (!source.enabled) {
        dc.fillRect(rect, source.trackBrush);
      } else if (!flat) {
        dc.fillRect(rect, Brush::system(SystemColour::ButtonFace));
        winport::gdi::drawEdge(dc, rect, winport::gdi::edgeRaised, winport::gdi::borderRect);
      } else if (stateOf(item.part, source.flags) != ScrollbarState::Normal) {
        // A hot or pressed flat thumb becomes a solid block of the shadow colour.
        dc.fillRect(rect, Brush::system(SystemColour::ButtonShadow));
      } else {
        dc.fillRect(rect, Brush::system(SystemColour::ButtonFace));
        dc.frameRect(rect, Brush::system(SystemColour::ButtonShadow));
      }
      return;
  }
}

// The state numbers of the visual style: SCRBS_NORMAL, HOT, PRESSED, DISABLED; each arrow's four
// ABS states follow the same order.
int themeStateOf(ScrollbarPart part, const ScrollbarPaintSource& source) {
  using namespace scrollbartheme;
  // Disabled wins over every input flag, so a disabled bar never shows a hot or pressed themed
  // part.
  if (!source.enabled) return SCRBS_DISABLED;
  switch (stateOf(part, source.flags)) {
    case ScrollbarState::Hot:
      return SCRBS_HOT;
    case ScrollbarState::Pressed:
      return SCRBS_PRESSED;
    case ScrollbarState::Normal:
      break;
  }
  return SCRBS_NORMAL;
}

// Maps each part to a visual-style part number and, for arrows, adds an offset to the state.
// Example: on a horizontal bar, a hot Button2 gives 8 + 4 + 2 = 14, the hot right arrow. On a
// vertical bar, a pressed Button1 gives 0 + 3 = 3, the pressed up arrow.
void paintThemedPart(DeviceContext& dc, const PartToPaint& item,
                     const ScrollbarPaintSource& source) {
  using namespace scrollbartheme;
  const bool horizontal = source.model.Orientation() == ScrollbarOrientation::Horizontal;
  const int state = themeStateOf(item.part, source);
  const auto draw = [&](int themePart, int themeState) {
    // The result of DrawThemePart is not checked, so a part it cannot draw is left as it was.
    DrawThemePart(source.window, dc, kClass, themePart, themeState, item.rect);
  };
  // Arrow states come four to an arrow: up 1-4, down 5-8, left 9-12, right 13-16.
  const int arrowStates = horizontal ? 8 : 0;
  switch (item.part) {
    case ScrollbarPart::Button1:
      draw(SBP_ARROWBTN, arrowStates + state);
      return;
    case ScrollbarPart::Button2:
      draw(SBP_ARROWBTN, arrowStates + 4 + state);
      return;
    case ScrollbarPart::Track1:
    // The short track uses the upper-track picture.
    case ScrollbarPart::ShortTrack:
      draw(horizontal ? SBP_UPPERTRACKHORZ : SBP_UPPERTRACKVERT, state);
      return;
    case ScrollbarPart::Track2:
      draw(horizontal ? SBP_LOWERTRACKHORZ : SBP_LOWERTRACKVERT, state);
      return;
    case ScrollbarPart::Thumb:
      draw(horizontal ? SBP_THUMBBTNHORZ : SBP_THUMBBTNVERT, state);
      // The gripper is drawn over the thumb face with the same state and rectangle.
      if (source.model.ThumbLength() >= kMinimumGripperThumb)
        draw(horizontal ? SBP_GRIPPERHORZ : SBP_GRIPPERVERT, state);
      return;
  }
}

}  // namespace

// The look is chosen once per paint, and then every listed part is painted in that look. In the
// owner-draw look with no callback set, nothing is drawn.
void PaintParts(DeviceContext& dc, const ScrollbarPaintSource& source,
                const OwnerDrawRequest& ownerDraw) {
  const Look look = lookOf(source.model.Style(), source.isThemed);
  for (const PartToPaint& item : partsInOrder(source.model)) {
    switch (look) {
      case Look::Classic:
      case Look::Flat:
        paintClassicOrFlatPart(dc, item, source, look == Look::Flat);
        break;
      case Look::Themed:
        paintThemedPart(dc, item, source);
        break;
      case Look::OwnerDraw:
        // The owner reads Enabled itself: a disabled bar raises the same requests.
        if (ownerDraw) ownerDraw(dc, item.rect, item.part, stateOf(item.part, source.flags));
        break;
    }
  }
}

// The arrow is drawn at the origin of a memory image the size of rect and then copied into rect,
// so the frame control never paints on dc directly. The monochrome mask is used only in the hot
// state.
void DrawFlatButton(DeviceContext& dc, const Rect& rect, ScrollArrow arrow, ScrollbarState state) {
  const int width = rect.width();
  const int height = rect.height();
  const Rect local{0, 0, width, height};
  DeviceContext mask = DeviceContext::createMemory();
  mask.selectObject(winport::gdi::Bitmap::createMonochrome(width, height));
  DeviceContext image = DeviceContext::createMemory();
  image.selectObject(winport::gdi::Bitmap::createCompatible(dc, width, height));
  // Every state starts from the same flat arrow picture.
  winport::gdi::drawFrameControl(image, local, arrow, FrameFlag::Flat);
  switch (state) {
    case ScrollbarState::Normal:
      dc.bitBlt(rect, image, {0, 0});
      break;
    case ScrollbarState::Pressed:
      // Pressed inverts every pixel of the picture before it is copied.
      image.invertRect(local);
      dc.bitBlt(rect, image, {0, 0});
      break;
    case ScrollbarState::Hot: {
      // The arrow (the only button-text pixels) becomes 1 in the mask, then the highlight colour
      // on a square of the shadow colour.
      image.setBackColour(winport::gdi::systemColour(SystemColour::ButtonText));
      // Copying colour to monochrome makes pixels that match the image's background colour 1 and
      // all others 0. That is why the button-text colour is set as the background first.
      mask.bitBlt(local, image, {0, 0});
      const auto oldBack =
          dc.setBackColour(winport::gdi::systemColour(SystemColour::ButtonHighlight));
      const auto oldText = dc.setTextColour(winport::gdi::systemColour(SystemColour::ButtonShadow));
      // Copying monochrome to colour turns 1 bits into dc's background colour and 0 bits into its
      // text colour. The colours set for this copy are restored afterwards, so later drawing on dc
      // keeps its earlier colours.
      dc.bitBlt(rect, mask, {0, 0});
      dc.setBackColour(oldBack);
      dc.setTextColour(oldText);
      break;
    }
  }
}

Brush CreateTrackBrush() {
  // Eight rows of 16 bits each (one-bit bitmaps pad their rows to words), 0xAA and 0x55 in turn.
  constexpr std::array<std::uint8_t, 16> rows{0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0,
                                              0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
  // The 8 by 8 one-bit pattern repeats across any rectangle filled with the brush.
  return Brush::pattern(winport::gdi::Bitmap::createMonochrome(8, 8, rows));
}

}  // namespace cutter::controls
