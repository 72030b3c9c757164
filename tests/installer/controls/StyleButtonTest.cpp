// The button control as a host drives it: saved properties, assignments, life cycle.
#include <vector>

#include <QStringList>
#include <gtest/gtest.h>

#include "installer/controls/StyleButton.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonError.h"
#include "installer/controls/StyleButtonShape.h"
#include "winport/gdi/SystemColours.h"

namespace installer::controls {
namespace {

using winport::gdi::rgb;
using winport::gdi::SystemColour;
using winport::ui::PropertyBag;
using winport::ui::PropertyValue;

// Each notice the button sends is recorded in order, so a test can check exactly which property
// keys changed.
struct Button {
  Button() {
    winport::gdi::resetSystemColoursForTest();
    button.setPropertyChangedListener([this](const QString& key) { notices << key; });
  }
  winport::gdi::Colour at(int x, int y) const {
    return winport::gdi::fromQColor(QColor(button.surface().pixel(x, y)));
  }
  StyleButton button;
  QStringList notices;
};

TEST(StyleButtonSaved, EmptyBagLoadsTheDefaults) {
  Button b;
  // The pointer is set before loading so the test can show that the load replaces it; notices are
  // cleared so that only the load's own notices are counted.
  b.button.setMousePointer(11);
  b.notices.clear();
  b.button.readProperties(PropertyBag{});
  const StyleButton& s = b.button;
  EXPECT_EQ(s.ButtonType(), buttontype::btDoubleBevel);
  EXPECT_EQ(s.ColorScheme(), colorscheme::csSystem);
  EXPECT_EQ(s.Caption(), QString());
  EXPECT_TRUE(s.Enabled() && s.ShowFocusRect() && s.UseMaskColor());
  EXPECT_EQ(s.MaskColor(), 0xC0C0C0u);
  EXPECT_EQ(s.BackColor(), winport::gdi::systemColour(SystemColour::ButtonFace));
  EXPECT_EQ(s.BackOver(), s.BackColor());
  EXPECT_EQ(s.ForeColor(), winport::gdi::systemColour(SystemColour::ButtonText));
  EXPECT_EQ(s.ForeOver(), s.ForeColor());
  // HAND is applied through its property after MPTR: the arrow, no cursor, and its notice.
  EXPECT_EQ(s.MousePointer(), winport::ui::pointercode::Arrow);
  EXPECT_TRUE(s.MouseIcon().isEmpty());
  EXPECT_EQ(b.notices, QStringList{QStringLiteral("HAND")});
}

// The keys are written in mixed case and still match, and no over colours are written, so each
// over colour follows its base.
TEST(StyleButtonSaved, KeysInAnyCaseAndOverDefaultsFollowTheirBase) {
  Button b;
  PropertyBag bag;
  bag.write(QStringLiteral("btype"), std::int32_t{7});
  bag.write(QStringLiteral("Tx"), QStringLiteral("&Open"));
  bag.write(QStringLiteral("bcol"), std::int32_t{0x123456});
  bag.write(QStringLiteral("FCOL"), std::int32_t{0x0000FF});
  // As with the empty bag, HAND is applied after MPTR and puts back the arrow, so the saved
  // pointer does not last.
  bag.write(QStringLiteral("mptr"), std::int16_t{11});
  bag.write(QStringLiteral("enab"), false);
  b.button.readProperties(bag);
  EXPECT_EQ(b.button.ButtonType(), 7);
  EXPECT_EQ(b.button.Caption(), QStringLiteral("&Open"));
  // The character after & becomes the access key, given in lower case.
  EXPECT_EQ(b.button.accessKeys(), QStringLiteral("o"));
  EXPECT_EQ(b.button.BackOver(), 0x123456u);
  EXPECT_EQ(b.button.ForeOver(), 0x0000FFu);
  EXPECT_EQ(b.button.MousePointer(), winport::ui::pointercode::Arrow);
  EXPECT_FALSE(b.button.Enabled());
  EXPECT_FALSE(b.button.isEnabled());
}

TEST(StyleButtonSaved, AValueThatDoesNotConvertTakesItsDefaultAndTheLoadGoesOn) {
  Button b;
  PropertyBag bag;
  // "round" and "not a colour" do not convert, so both fall back to their defaults, and the keys
  // after them (FX, ENAB, VALUE) are still read.
  bag.write(QStringLiteral("BTYPE"), QStringLiteral("round"));
  bag.write(QStringLiteral("BCOL"), QStringLiteral("not a colour"));
  bag.write(QStringLiteral("FX"), std::int32_t{2});
  bag.write(QStringLiteral("ENAB"), false);
  bag.write(QStringLiteral("MPTR"), std::int32_t{70000});
  bag.write(QStringLiteral("VALUE"), true);
  b.button.readProperties(bag);
  EXPECT_EQ(b.button.ButtonType(), buttontype::btDoubleBevel);
  EXPECT_EQ(b.button.BackColor(), winport::gdi::systemColour(SystemColour::ButtonFace));
  EXPECT_EQ(b.button.SpecialEffect(), 2);
  EXPECT_FALSE(b.button.isEnabled());
  EXPECT_TRUE(b.button.Value());
}

TEST(StyleButtonSaved, SaveWritesEveryKeyInLoadOrderAndReadsBackTheSame) {
  Button b;
  b.button.readProperties(PropertyBag{});
  const PropertyBag saved = b.button.writeProperties();
  QStringList keys;
  for (const auto& [key, value] : saved.entries()) keys << key;
  // No picture, no picture entries: 21 keys, in lower case as saved forms hold them.
  EXPECT_EQ(keys, QStringLiteral("btype tx enab font coltype focusr bcol bcolo fcol fcolo mcol "
                                 "mptr micon umcol soft picpos ngrey fx hand check value")
                      .split(QLatin1Char(' ')));
  // find matches the key in any case. Colours are stored as 32-bit values and the pointer as a
  // 16-bit one, which a reader of saved forms has to match.
  EXPECT_TRUE(std::holds_alternative<std::int32_t>(*saved.find(QStringLiteral("BCOL"))));
  EXPECT_TRUE(std::holds_alternative<std::int16_t>(*saved.find(QStringLiteral("MPTR"))));

  Button other;
  other.button.readProperties(PropertyBag{});
  other.button.setButtonType(buttontype::btOval);
  // A picture adds one entry, so the count goes from 21 to 22; loading and saving again must give
  // back the same bag.
  other.button.setPictureNormal({QImage(4, 4, QImage::Format_RGB32), {}});
  const PropertyBag withPicture = other.button.writeProperties();
  EXPECT_EQ(withPicture.entries().size(), 22u);
  Button copy;
  copy.button.readProperties(withPicture);
  EXPECT_EQ(copy.button.writeProperties(), withPicture);
}

// At run time, setting a base colour leaves its over colour alone. In design mode (userMode
// false), the over colour is copied from the base.
TEST(StyleButtonProperties, DesignTimeColoursCarryTheirOverColours) {
  Button b;
  b.button.readProperties(PropertyBag{});
  b.button.setBackColor(rgb(1, 2, 3));
  b.button.setForeColor(rgb(4, 5, 6));
  EXPECT_NE(b.button.BackOver(), rgb(1, 2, 3));
  EXPECT_NE(b.button.ForeOver(), rgb(4, 5, 6));

  winport::ui::AmbientProperties design;
  design.userMode = false;
  b.button.setAmbient(design);
  b.button.setBackColor(rgb(7, 8, 9));
  b.button.setForeColor(rgb(10, 11, 12));
  EXPECT_EQ(b.button.BackOver(), rgb(7, 8, 9));
  EXPECT_EQ(b.button.ForeOver(), rgb(10, 11, 12));
  b.button.setButtonType(buttontype::btFocusBox);
  EXPECT_TRUE(b.button.FontBold());
}

TEST(StyleButtonProperties, RefusedAssignmentsChangeNothingAndSendNoNotice) {
  Button b;
  b.button.readProperties(PropertyBag{});
  b.notices.clear();
  // A refused value throws before anything is stored or announced, so the pointer stays the arrow.
  EXPECT_THROW(b.button.setMousePointer(40000), StyleButtonError);
  EXPECT_EQ(b.button.MousePointer(), winport::ui::pointercode::Arrow);
  // No cursor resource 101 in this program: the value stays, the cursor does not change.
  EXPECT_THROW(b.button.setHandPointer(true), StyleButtonError);
  EXPECT_TRUE(b.button.HandPointer());
  EXPECT_EQ(b.button.MousePointer(), winport::ui::pointercode::Arrow);
  // Neither refused assignment sent a notice. After that, a picture position change sends PICPOS,
  // while the italic change sends none.
  EXPECT_TRUE(b.notices.isEmpty());
  b.button.setPicturePosition(1);
  b.button.setFontItalic(true);
  EXPECT_EQ(b.notices, QStringList{QStringLiteral("PICPOS")});
}

TEST(StyleButtonLifeCycle, ShownInstallerButtonPaintsTheGradientLookInItsShape) {
  Button b;
  // This sets the system button face to match the installer's 192-grey face used in the paint
  // tests.
  winport::gdi::setSystemColourForTest(SystemColour::ButtonFace, 0xC0C0C0);
  PropertyBag bag;
  bag.write(QStringLiteral("BTYPE"), std::int32_t{3});
  b.button.readProperties(bag);
  b.button.place(QRect(0, 0, 97, 25));
  // The focus rectangle is inset 4 pixels on every side: 97 - 93 = 4 and 25 - 21 = 4.
  EXPECT_EQ(b.button.state().focusRect, (winport::gdi::Rect{4, 4, 93, 21}));
  // The window's mask is exactly the shape built for type 3 at this size.
  EXPECT_EQ(b.button.mask(), BuildWindowShape(3, 97, 25).toQRegion());
  b.button.show();
  EXPECT_EQ(b.at(48, 0), rgb(0, 60, 115));
  EXPECT_EQ(b.at(1, 1), rgb(16, 77, 123));

  // Nothing is painted between DisableRefresh and Refresh, and Refresh keeps the last state.
  b.button.DisableRefresh();
  b.button.setEnabled(false);
  EXPECT_EQ(b.at(48, 0), rgb(0, 60, 115));
  b.button.setEnabled(true);
  b.button.Refresh();
  EXPECT_EQ(b.at(48, 0), rgb(0, 60, 115));
  // While hidden, the button paints nothing, even after a change of state. Showing it paints the
  // disabled look, with its faded frame at the top.
  b.button.hide();
  b.button.setEnabled(false);
  EXPECT_EQ(b.at(48, 0), rgb(0, 60, 115));
  b.button.show();
  EXPECT_EQ(b.at(48, 0), rgb(156, 156, 135));
}

// The transparent look draws what the parent shows under the button, taken from the parent
// itself when the button is shown: the button's own earlier picture never shows through.
TEST(StyleButtonLifeCycle, TransparentLookShowsTheParentUnderIt) {
  winport::gdi::resetSystemColoursForTest();
  QWidget parent;
  parent.resize(200, 100);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor(10, 200, 30));
  parent.setPalette(palette);
  parent.setAutoFillBackground(true);
  auto* button = new StyleButton(&parent);
  PropertyBag bag;
  bag.write(QStringLiteral("BTYPE"), std::int32_t{buttontype::btTransparent});
  button->readProperties(bag);
  button->place(QRect(20, 30, 97, 25));
  // The surface is filled with magenta so a leftover picture would show; the samples must still
  // read the parent's green.
  button->surface().fill(Qt::magenta);
  parent.show();
  EXPECT_EQ(winport::gdi::fromQColor(QColor(button->surface().pixel(3, 3))), rgb(10, 200, 30));
  EXPECT_EQ(winport::gdi::fromQColor(QColor(button->surface().pixel(93, 21))), rgb(10, 200, 30));
}

}  // namespace
}  // namespace installer::controls
