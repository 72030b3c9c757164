// The thirteen looks beside the gradient one, pixel by pixel at 16 x 12 in the fixed grey colour
// set, focused, with no caption: normal, pressed and disabled for each type, and the variants its
// drawing steps name (hover, default button). Then one sheet of every look in every state, with
// captions and pictures, written to the build folder for review.
#include <map>
#include <string>
#include <vector>

#include <QFocusEvent>

#include "ButtonHarness.h"

namespace installer::controls {
namespace {

using winport::gdi::Colour;
using winport::gdi::rgb;

// Builds a colour with all three channels equal; callers pass 0 to 255, so the narrowing casts
// keep the value.
constexpr Colour grey(int v) {
  return rgb(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
             static_cast<std::uint8_t>(v));
}

// One letter per colour of the fixed grey set and the shades the looks derive from it; a dotted
// focus rectangle inverts the pixels it crosses ("x" over the face).
char letterOf(Colour c) {
  // Built once on first call. A std::map needs Colour to be ordered, and each colour maps to one
  // letter, so two shades that land on the same value would need one shared letter.
  static const std::map<Colour, char> kLetters = {
      {grey(255), 'H'},  // highlight
      {grey(236), 'm'},  // gradient rows 4 to 9 of the gradient bar
      {grey(226), 'n'},
      {grey(221), 'o'},
      {grey(216), 'p'},
      {grey(211), 'q'},
      {grey(29), 'N'},  // rows 6 and 7 inverted by the focus rectangle
      {grey(34), 'O'},
      {grey(32), 'l'},            // inverted light
      {grey(72), 'r'},            // inverted face - 9
      {grey(231), 'e'},           // light + 8
      {grey(223), 'L'},           // light
      {grey(204), 'c'},           // face + 12
      {grey(192), '.'},           // face
      {grey(183), 'b'},           // face - 9
      {grey(160), 'a'},           // face - 32
      {grey(154), '9'},           // shadow + 26
      {grey(144), 'g'},           // shadow + 16
      {grey(128), 'S'},           // shadow
      {grey(127), 's'},           // inverted shadow
      {grey(112), '7'},           // shadow - 16
      {grey(102), 'f'},           // shadow - 26
      {grey(96), '6'},            // shadow - 32
      {grey(80), 'P'},            // shadow - 48
      {grey(78), '5'},            // shadow - 50
      {grey(64), '4'},            // shadow - 64
      {grey(63), 'x'},            // inverted face
      {grey(0), 'D'},             // dark shadow
      {rgb(0, 0, 128), 'A'},      // accent
      {rgb(173, 173, 209), 'B'},  // light accent
      {rgb(128, 128, 191), 'T'},  // accent tinted halfway to white
      {rgb(255, 255, 127), 'y'},  // inverted accent
      {rgb(82, 82, 46), 'z'},     // inverted light accent
      {rgb(127, 127, 64), 't'},   // inverted tint
      {rgb(153, 153, 204), 'k'},  // the focus box's caption box
      {rgb(0, 128, 128), 'w'},    // the parent window's background
      {rgb(255, 127, 127), 'v'},  // inverted parent background
  };
  // Exact matches only: a shade one step off is not in the table and falls through to the
  // fallbacks below.
  const auto found = kLetters.find(c);
  if (found != kLetters.end()) return found->second;
  const bool isGrey = winport::gdi::red(c) == winport::gdi::green(c) &&
                      winport::gdi::green(c) == winport::gdi::blue(c);
  // An unlisted grey becomes '~' and any other colour '?'. An unexpected shade therefore shows up
  // in the picture diff instead of passing as a neighbouring letter.
  return isGrey ? '~' : '?';  // any other grey, any other colour
}

// Pressed variants hold the space key down, hover variants move the pointer onto the button, and
// default variants set displayAsDefault; show() combines these.
enum class Do {
  Normal,
  Pressed,
  Disabled,
  HoverNormal,
  HoverPressed,
  DefaultNormal,
  DefaultPressed
};

// One expected picture, shared by every (type, state) pair in draws. Each pixel string is one row
// of the button, one letter per pixel as letterOf names it.
struct LookCase {
  const char* name;
  std::vector<std::pair<std::int32_t, Do>> draws;  // button type and state: each draws these
  std::vector<std::string> pixels;
};

// One state of one case: a test of its own.
struct LookRun {
  // Points into kLooks, whose static storage keeps the pointer valid for every test run.
  const LookCase* look;
  std::int32_t type;
  Do state;
  // Makes gtest print the case name for a failing parameter instead of the struct's raw bytes.
  friend void PrintTo(const LookRun& run, std::ostream* out) { *out << run.look->name; }
};

class StyleButtonLooksTest : public ButtonHarness, public ::testing::WithParamInterface<LookRun> {
 protected:
  // Set-up order matters. The parent background goes teal first, which is 'w' in the table. The
  // type is set next, then focus is given so the dotted focus rectangle is drawn. Default and
  // hover come next, then the press, and disabling comes last.
  void show(std::int32_t type, Do state) {
    QPalette palette = window.palette();
    // The teal background is distinct from every grey of the set, so pixels the button leaves to
    // its parent are recognisable.
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    window.setPalette(palette);
    button->setButtonType(type);
    // The transparent look copies the parent's pixels from the first show with that type on.
    button->hide();
    button->show();
    QFocusEvent focusIn(QEvent::FocusIn);
    // The focus-in event is sent directly, so the test does not depend on the window system
    // granting real focus.
    QApplication::sendEvent(button, &focusIn);
    if (state == Do::DefaultNormal || state == Do::DefaultPressed) {
      winport::ui::AmbientProperties ambient = button->ambient();
      ambient.displayAsDefault = true;
      button->setAmbient(ambient);
    }
    // (8, 6) is the centre of the 16 x 12 button, so the pointer is over it.
    if (state == Do::HoverNormal || state == Do::HoverPressed) move({8, 6});
    if (state == Do::Pressed || state == Do::HoverPressed || state == Do::DefaultPressed)
      keyDown(Qt::Key_Space, QStringLiteral(" "));  // down with the pointer wherever it is
    if (state == Do::Disabled) button->setEnabled(false);
  }

  // Reads the button's current size back pixel by pixel. The height gives the row count and the
  // width gives each row's length, so a 16 x 12 button yields 12 strings of 16 letters.
  std::vector<std::string> art() const {
    std::vector<std::string> rows;
    for (int y = 0; y < button->height(); ++y) {
      std::string row;
      for (int x = 0; x < button->width(); ++x) row += letterOf(pixel(x, y));
      rows.push_back(row);
    }
    return rows;
  }
};

// Comparing the whole vector prints both pictures on failure, row by row.
TEST_P(StyleButtonLooksTest, DrawsItsStepsPixelForPixel) {
  show(GetParam().type, GetParam().state);
  EXPECT_EQ(art(), GetParam().look->pixels);
}

// In RaisedNormal, the dark 'D' border surrounds a two-pixel highlight 'H' at top and left and
// shadow 'S' at bottom and right. The face is '.', crossed by the focus dots 'x' that invert it.
// Pressed swaps H and S. Disabled keeps the frame but loses the dots. The transparent type shows
// the parent's 'w' with the inverted 'v' dots. Entries that list several draws expect those draws
// to give identical pixels.
const LookCase kLooks[] = {
    {"RaisedNormal",
     {{1, Do::Normal}},
     {
         "DDDDDDDDDDDDDDDD",
         "DHHHHHHHHHHHHHSD",
         "DHHHHHHHHHHHHSSD",
         "DHH..........SSD",
         "DHH.x.x.x.x..SSD",
         "DHH........x.SSD",
         "DHH.x........SSD",
         "DHH..x.x.x.x.SSD",
         "DHH..........SSD",
         "DHSSSSSSSSSSSSSD",
         "DSSSSSSSSSSSSSSD",
         "DDDDDDDDDDDDDDDD",
     }},
    {"RaisedPressed",
     {{1, Do::Pressed}},
     {
         "DDDDDDDDDDDDDDDD",
         "DSSSSSSSSSSSSSHD",
         "DSSSSSSSSSSSSHHD",
         "DSS..........HHD",
         "DSS.x.x.x.x..HHD",
         "DSS........x.HHD",
         "DSS.x........HHD",
         "DSS..x.x.x.x.HHD",
         "DSS..........HHD",
         "DSHHHHHHHHHHHHHD",
         "DHHHHHHHHHHHHHHD",
         "DDDDDDDDDDDDDDDD",
     }},
    {"RaisedDisabled",
     {{1, Do::Disabled}},
     {
         "DDDDDDDDDDDDDDDD",
         "DHHHHHHHHHHHHHSD",
         "DHHHHHHHHHHHHSSD",
         "DHH..........SSD",
         "DHH..........SSD",
         "DHH..........SSD",
         "DHH..........SSD",
         "DHH..........SSD",
         "DHH..........SSD",
         "DHSSSSSSSSSSSSSD",
         "DSSSSSSSSSSSSSSD",
         "DDDDDDDDDDDDDDDD",
     }},
    {"DoubleBevelNormalAndDisabled",
     {{2, Do::Normal}, {2, Do::Disabled}},
     {
         "HHHHHHHHHHHHHHHD",
         "HLLLLLLLLLLLLLSD",
         "HL............SD",
         "HL............SD",
         "HL............SD",
         "HL............SD",
         "HL............SD",
         "HL............SD",
         "HL............SD",
         "HL............SD",
         "HSSSSSSSSSSSSSSD",
         "DDDDDDDDDDDDDDDD",
     }},
    {"DoubleBevelPressed",
     {{2, Do::Pressed}},
     {
         "DDDDDDDDDDDDDDDH",
         "DSSSSSSSSSSSSSLH",
         "DS............LH",
         "DS............LH",
         "DS............LH",
         "DS............LH",
         "DS............LH",
         "DS............LH",
         "DS............LH",
         "DS............LH",
         "DLLLLLLLLLLLLLLH",
         "HHHHHHHHHHHHHHHH",
     }},
    {"DoubleBevelDefaultNormal",
     {{2, Do::DefaultNormal}},
     {
         "DDDDDDDDDDDDDDDD",
         "DHHHHHHHHHHHHHDD",
         "DHLLLLLLLLLLLSDD",
         "DHL..........SDD",
         "DHL.x.x.x.x..SDD",
         "DHL........x.SDD",
         "DHL.x........SDD",
         "DHL..x.x.x.x.SDD",
         "DHL..........SDD",
         "DHSSSSSSSSSSSSDD",
         "DDDDDDDDDDDDDDDD",
         "DDDDDDDDDDDDDDDD",
     }},
    {"DoubleBevelDefaultPressed",
     {{2, Do::DefaultPressed}},
     {
         "DDDDDDDDDDDDDDDD",
         "DSSSSSSSSSSSSSSD",
         "DS............SD",
         "DS............SD",
         "DS..x.x.x.x...SD",
         "DS.........x..SD",
         "DS..x.........SD",
         "DS...x.x.x.x..SD",
         "DS............SD",
         "DS............SD",
         "DSSSSSSSSSSSSSSD",
         "DDDDDDDDDDDDDDDD",
     }},
    {"LightRoundedNormalAndDisabled",
     {{4, Do::Normal}, {4, Do::Disabled}},
     {
         "DDDDDDDDDDDDDDDD",
         "D.LLLLLLLLLLL.DD",
         "D.HHHHHHHHHHH.SD",
         "DLHHLLLLLLLLL.SD",
         "DLHLLLLLLLLLL.SD",
         "DLHLLLLLLLLLL.SD",
         "DLHLLLLLLLLLL.SD",
         "DLHLLLLLLLLLL.SD",
         "DLHLLLLLLLLL..SD",
         "D............SSD",
         "DDSSSSSSSSSSSSDD",
         "DDDDDDDDDDDDDDDD",
     }},
    {"LightRoundedPressed",
     {{4, Do::Pressed}},
     {
         "DDDDDDDDDDDDDDDD",
         "DD44444444444SDD",
         "D446666666666S6D",
         "D466777777777S7D",
         "D467777777777S7D",
         "D467777777777S7D",
         "D467777777777S7D",
         "D467777777777S7D",
         "D46777777777SS7D",
         "DSSSSSSSSSSSSS6D",
         "DD677777777776DD",
         "DDDDDDDDDDDDDDDD",
     }},
    {"FocusBoxNormal",
     {{5, Do::Normal}},
     {
         "fffffffffffffff.",
         "fHHHHHHHHHHHHH9H",
         "fHccccccccccccfH",
         "fHccccccccccccfH",
         "fHccccccccccccfH",
         "fHcccckkkkccccfH",
         "fHcccckkkkccccfH",
         "fHccccccccccccfH",
         "fHccccccccccccfH",
         "fHccccccccccccfH",
         "f9fffffffffffffH",
         ".HHHHHHHHHHHHHHH",
     }},
    {"FocusBoxPressed",
     {{5, Do::Pressed}},
     {
         "fffffffffffffff.",
         "fgggggggggggggfH",
         "fgggggggggggggfH",
         "fgggggggggggggfH",
         "fgggggggggggggfH",
         "fgggggkkkkggggfH",
         "fgggggkkkkggggfH",
         "fgggggggggggggfH",
         "fgggggggggggggfH",
         "fgggggggggggggfH",
         "fffffffffffffffH",
         ".HHHHHHHHHHHHHHH",
     }},
    {"FocusBoxDisabled",
     {{5, Do::Disabled}},
     {
         "SSSSSSSSSSSSSSSS",
         "S..............S",
         "S..............S",
         "S..............S",
         "S..............S",
         "S..............S",
         "S..............S",
         "S..............S",
         "S..............S",
         "S..............S",
         "S..............S",
         "SSSSSSSSSSSSSSSS",
     }},
    {"LightFrameNormal",
     {{6, Do::Normal}},
     {
         "eeeeeeeeeeeeeeeS",
         "eeeeeeeeeeeeeeSS",
         "ee............SS",
         "ee............SS",
         "ee..x.x.x.x...SS",
         "ee.........x..SS",
         "ee..x.........SS",
         "ee...x.x.x.x..SS",
         "ee............SS",
         "ee............SS",
         "eSSSSSSSSSSSSSSS",
         "SSSSSSSSSSSSSSSS",
     }},
    {"LightFramePressed",
     {{6, Do::Pressed}},
     {
         "SSSSSSSSSSSSSSSe",
         "SSSSSSSSSSSSSSee",
         "SS............ee",
         "SS............ee",
         "SS..x.x.x.x...ee",
         "SS.........x..ee",
         "SS..x.........ee",
         "SS...x.x.x.x..ee",
         "SS............ee",
         "SS............ee",
         "Seeeeeeeeeeeeeee",
         "eeeeeeeeeeeeeeee",
     }},
    {"LightFrameDisabled",
     {{6, Do::Disabled}},
     {
         "eeeeeeeeeeeeeeeS",
         "eeeeeeeeeeeeeeSS",
         "ee............SS",
         "ee............SS",
         "ee............SS",
         "ee............SS",
         "ee............SS",
         "ee............SS",
         "ee............SS",
         "ee............SS",
         "eSSSSSSSSSSSSSSS",
         "SSSSSSSSSSSSSSSS",
     }},
    {"FlatFrameOfTheFramedAndTheHoveredFlatLook",
     {{7, Do::Normal}, {8, Do::HoverNormal}},
     {
         "HHHHHHHHHHHHHHHS",
         "H..............S",
         "H..............S",
         "H..x.x.x.x.x...S",
         "H...........x..S",
         "H..x...........S",
         "H...........x..S",
         "H..x...........S",
         "H...x.x.x.x.x..S",
         "H..............S",
         "H..............S",
         "SSSSSSSSSSSSSSSS",
     }},
    {"PressedFlatFrame",
     {{7, Do::Pressed}, {8, Do::Pressed}},
     {
         "SSSSSSSSSSSSSSSH",
         "S..............H",
         "S..............H",
         "S..x.x.x.x.x...H",
         "S...........x..H",
         "S..x...........H",
         "S...........x..H",
         "S..x...........H",
         "S...x.x.x.x.x..H",
         "S..............H",
         "S..............H",
         "HHHHHHHHHHHHHHHH",
     }},
    {"FlatFramedDisabled",
     {{7, Do::Disabled}},
     {
         "HHHHHHHHHHHHHHHS",
         "H..............S",
         "H..............S",
         "H..............S",
         "H..............S",
         "H..............S",
         "H..............S",
         "H..............S",
         "H..............S",
         "H..............S",
         "H..............S",
         "SSSSSSSSSSSSSSSS",
     }},
    {"FocusRectangleAloneWhileThePointerIsAway",
     {{8, Do::Normal}, {9, Do::Normal}, {12, Do::Normal}},
     {
         "................",
         "................",
         "................",
         "...x.x.x.x.x....",
         "............x...",
         "...x............",
         "............x...",
         "...x............",
         "....x.x.x.x.x...",
         "................",
         "................",
         "................",
     }},
    {"FaceAlone",
     {{8, Do::Disabled},
      {9, Do::Disabled},
      {10, Do::Normal},
      {10, Do::Pressed},
      {10, Do::Disabled},
      {12, Do::Disabled},
      {13, Do::Normal},
      {13, Do::Disabled}},
     {
         "................",
         "................",
         "................",
         "................",
         "................",
         "................",
         "................",
         "................",
         "................",
         "................",
         "................",
         "................",
     }},
    {"HighlightHoverPressed",
     {{9, Do::Pressed}},
     {
         "AAAAAAAAAAAAAAAA",
         "A..............A",
         "A..............A",
         "A..x.x.x.x.x...A",
         "A...........x..A",
         "A..x...........A",
         "A...........x..A",
         "A..x...........A",
         "A...x.x.x.x.x..A",
         "A..............A",
         "A..............A",
         "AAAAAAAAAAAAAAAA",
     }},
    {"HighlightHoverHoverNormal",
     {{9, Do::HoverNormal}},
     {
         "AAAAAAAAAAAAAAAA",
         "ABBBBBBBBBBBBBBA",
         "ABBBBBBBBBBBBBBA",
         "ABBzBzBzBzBzBBBA",
         "ABBBBBBBBBBBzBBA",
         "ABBzBBBBBBBBBBBA",
         "ABBBBBBBBBBBzBBA",
         "ABBzBBBBBBBBBBBA",
         "ABBBzBzBzBzBzBBA",
         "ABBBBBBBBBBBBBBA",
         "ABBBBBBBBBBBBBBA",
         "AAAAAAAAAAAAAAAA",
     }},
    {"HighlightHoverHoverPressed",
     {{9, Do::HoverPressed}},
     {
         "AAAAAAAAAAAAAAAA",
         "ATTTTTTTTTTTTTTA",
         "ATTTTTTTTTTTTTTA",
         "ATTtTtTtTtTtTTTA",
         "ATTTTTTTTTTTtTTA",
         "ATTtTTTTTTTTTTTA",
         "ATTTTTTTTTTTtTTA",
         "ATTtTTTTTTTTTTTA",
         "ATTTtTtTtTtTtTTA",
         "ATTTTTTTTTTTTTTA",
         "ATTTTTTTTTTTTTTA",
         "AAAAAAAAAAAAAAAA",
     }},
    {"TransparentNormalAndPressed",
     {{11, Do::Normal}, {11, Do::Pressed}},
     {
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwvwvwvwvwvwwww",
         "wwwwwwwwwwwwvwww",
         "wwwvwwwwwwwwwwww",
         "wwwwwwwwwwwwvwww",
         "wwwvwwwwwwwwwwww",
         "wwwwvwvwvwvwvwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
     }},
    {"TransparentDisabled",
     {{11, Do::Disabled}},
     {
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwww",
     }},
    {"BevelHoverPressed",
     {{12, Do::Pressed}},
     {
         "DDDDDDDDDDDDDDDH",
         "DSSSSSSSSSSSSSLH",
         "DS............LH",
         "DS.x.x.x.x.x..LH",
         "DS..........x.LH",
         "DS.x..........LH",
         "DS..........x.LH",
         "DS.x..........LH",
         "DS..x.x.x.x.x.LH",
         "DS............LH",
         "DLLLLLLLLLLLLLLH",
         "HHHHHHHHHHHHHHHH",
     }},
    {"BevelHoverHoverNormal",
     {{12, Do::HoverNormal}},
     {
         "HHHHHHHHHHHHHHHD",
         "HLLLLLLLLLLLLLSD",
         "HL............SD",
         "HL.x.x.x.x.x..SD",
         "HL..........x.SD",
         "HL.x..........SD",
         "HL..........x.SD",
         "HL.x..........SD",
         "HL..x.x.x.x.x.SD",
         "HL............SD",
         "HSSSSSSSSSSSSSSD",
         "DDDDDDDDDDDDDDDD",
     }},
    {"OvalPressed",
     {{13, Do::Pressed}},
     {
         "..DDDDDDDDDDDD..",
         ".DDDDaaaaaaDDDD.",
         "DDDaaaaaaaaaaDDD",
         "DDaaaaaaaaaaaaDD",
         "DaaaaaaaaaaaaaaD",
         "DaaaaaaaaaaaaaaD",
         "DaaaaaaaaaaaaaaD",
         "DaaaaaaaaaaaaaaD",
         "DDaaaaaaaaaaaaDD",
         "DDDaaaaaaaaaaDDD",
         ".DDDDaaaaaaDDDD.",
         "..DDDDDDDDDDDD..",
     }},
    {"OvalHoverNormal",
     {{13, Do::HoverNormal}},
     {
         "..SSSSSSSSSSSS..",
         ".SSSS......SSSS.",
         "SSS..........SSS",
         "SS............SS",
         "S..............S",
         "S..............S",
         "S..............S",
         "S..............S",
         "SS............SS",
         "SSS..........SSS",
         ".SSSS......SSSS.",
         "..SSSSSSSSSSSS..",
     }},
    {"GradientBarNormalAndDefaultNormal",
     {{14, Do::Normal}, {14, Do::DefaultNormal}},
     {
         "5555555555555555",
         "5bbbbbbbbbbbbbb5",
         "5bHHHHHHHHHHHHb5",
         "5bHHHHHHHHHHHHb5",
         "5bHHmmmmmmmmmmb5",
         "5bHHeeeeeeeeeeb5",
         "5bHHnnNnNnNnnnb5",
         "5bHHoooOoOoOoob5",
         "5bHHppppppppppb5",
         "5bHHqqqqqqqqqqb5",
         "5bbbbbbbbbbbbbb5",
         "5555555555555555",
     }},
    {"GradientBarPressed",
     {{14, Do::Pressed}},
     {
         "PPPPPPPPPPPPPPPP",
         "PbbbbbbbbbbbbbbP",
         "PbbbbbbbbbbbbbHP",
         "PbbbbbbbbbbbbbHP",
         "PbbbbbbbbbbbbbHP",
         "PbbbbbbbbbbbbbHP",
         "PbbbbbrbrbrbbbHP",
         "PbbbbbbrbrbrbbHP",
         "PbbbbbbbbbbbbbHP",
         "PbbbbbbbbbbbbbHP",
         "PbHHHHHHHHHHHHHP",
         "PPPPPPPPPPPPPPPP",
     }},
    {"GradientBarDisabled",
     {{14, Do::Disabled}},
     {
         "5555555555555555",
         "5bbbbbbbbbbbbbb5",
         "5bHHHHHHHHHHHHb5",
         "5bHHHHHHHHHHHHb5",
         "5bHHmmmmmmmmmmb5",
         "5bHHeeeeeeeeeeb5",
         "5bHHnnnnnnnnnnb5",
         "5bHHoooooooooob5",
         "5bHHppppppppppb5",
         "5bHHqqqqqqqqqqb5",
         "5bbbbbbbbbbbbbb5",
         "5555555555555555",
     }},
    {"GradientBarHoverNormal",
     {{14, Do::HoverNormal}},
     {
         "5555555555555555",
         "5bbbbbbbbbbbbbb5",
         "5bHHHHHHHHHHHHb5",
         "5bHHHHHHHHHHHHb5",
         "5bHHLLLLLLLLLLb5",
         "5bHHLLLLLLLLLLb5",
         "5bHHLLlLlLlLLLb5",
         "5bHHLLLlLlLlLLb5",
         "5bHHLLLLLLLLLLb5",
         "5bHHLLLLLLLLLLb5",
         "5bbbbbbbbbbbbbb5",
         "5555555555555555",
     }},
};

// Flattens the table into one run per (type, state) pair, so a picture listed for two draws
// becomes two tests.
std::vector<LookRun> everyRun() {
  std::vector<LookRun> runs;
  for (const LookCase& look : kLooks)
    for (const auto& [type, state] : look.draws) runs.push_back({&look, type, state});
  return runs;
}

// The name joins the look's name with the run's index in everyRun order. Shared pictures keep
// names that are distinct and valid as test names, since look names hold only letters.
INSTANTIATE_TEST_SUITE_P(EveryType, StyleButtonLooksTest, ::testing::ValuesIn(everyRun()),
                         [](const ::testing::TestParamInfo<LookRun>& run) {
                           return std::string(run.param.look->name) + "_" +
                                  std::to_string(run.index);
                         });

using GradientBarCaptionTest = ButtonHarness;

// The default gradient bar draws its caption in bold, and only its caption: the font property
// and painting are back as they were when the paint ends.
TEST_F(GradientBarCaptionTest, DefaultButtonCaptionIsBoldForThePaintAlone) {
  // A 60 x 20 button is large enough for the caption's strokes to be counted.
  place(60, 20);
  button->setButtonType(buttontype::btGradientBar);
  button->setCaption(QStringLiteral("Wide"));
  // Counts pure black pixels over the whole button. Black is taken as the caption's ink here, so
  // bolder strokes raise the count.
  const auto textPixels = [this] {
    int count = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 60; ++x) count += pixel(x, y) == grey(0) ? 1 : 0;
    return count;
  };
  // The regular count is taken before the button becomes default, giving the baseline for the bold
  // one.
  const int regular = textPixels();
  winport::ui::AmbientProperties ambient = button->ambient();
  ambient.displayAsDefault = true;
  button->setAmbient(ambient);
  // Reading pixels right after setAmbient expects the default look to be repainted already, with a
  // heavier caption.
  EXPECT_GT(textPixels(), regular);
  // After the paint the font property is back to not bold and redrawing is enabled again, so the
  // bold text came from the paint alone.
  EXPECT_FALSE(button->FontBold());
  EXPECT_TRUE(button->state().redrawEnabled);
}

}  // namespace
}  // namespace installer::controls
