// A sheet of all fourteen looks in the system colours, each normal, hovered, pressed, focused and
// disabled, and a row of pictures in their five places, written to the build folder for review.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include "installer/controls/StyleButton.h"
#include "installer/controls/StyleButtonCodes.h"
#include "tests/support/TestClock.h"
#include "winport/ui/PropertyBag.h"

namespace installer::controls {
namespace {

// One column per look, in column order: the enumerator's value doubles as the column index in
// add() and as the index into kLookNames.
enum class Look { Normal, Hover, Pressed, Focused, Disabled };
constexpr Look kLooks[] = {Look::Normal, Look::Hover, Look::Pressed, Look::Focused, Look::Disabled};
constexpr const char* kLookNames[] = {"normal", "hover", "pressed", "focused", "disabled"};
// Each 90 x 26 button sits 4 pixels into its 100 x 34 cell, leaving a 6-pixel gap on the right and
// 4 at the bottom; kLabelWidth keeps a left strip free for the type numbers.
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 34;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 26;
constexpr int kLabelWidth = 40;

// A small picture: a red disc with a dark ring on the default mask colour.
winport::ui::Picture discPicture() {
  // The fill is the default mask colour (0xC0C0C0), so with the mask colour on, only the ring and
  // the disc are drawn.
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(QColor(192, 192, 192));
  QPainter painter(&image);
  painter.setPen(QPen(QColor(64, 0, 0), 2));
  painter.setBrush(QColor(220, 40, 40));
  painter.drawEllipse(2, 2, 12, 12);
  return {image, {}};
}

class Sheet {
 public:
  Sheet() {
    // The window colour shows only because setAutoFillBackground is on; without it, the grab would
    // not show this background.
    QPalette palette = window_.palette();
    palette.setColor(QPalette::Window, QColor(236, 233, 216));
    window_.setPalette(palette);
    window_.setAutoFillBackground(true);
    // 40 + 5 * 100 + 10 = 550 wide; 20 + 17 * 34 = 598 high covers the header row, the type rows,
    // the picture label in row 14 and the picture row 15, whose 32-pixel buttons end at 566.
    window_.resize(kLabelWidth + 5 * kCellWidth + 10, 20 + 17 * kCellHeight);
    for (std::size_t column = 0; column < std::size(kLookNames); ++column)
      label(kLookNames[column], kLabelWidth + static_cast<int>(column) * kCellWidth + 4, 2);
  }

  // The window owns each new button as its child. An empty bag loads the defaults first, so the
  // type and caption set afterwards are not overwritten.
  StyleButton* add(int row, int column, std::int32_t type, const QString& caption) {
    auto* button = new StyleButton(&window_);
    button->readProperties(winport::ui::PropertyBag{});
    button->setButtonType(type);
    button->setCaption(caption);
    button->place(QRect(kLabelWidth + column * kCellWidth + 4, 20 + row * kCellHeight + 4,
                        kButtonWidth, kButtonHeight));
    return button;
  }

  void label(const QString& text, int x, int y) {
    auto* label = new QLabel(text, &window_);
    label->move(x, y);
  }

  QWidget& window() { return window_; }

 private:
  QWidget window_;
};

// Each event is delivered at once through sendEvent. The space key is pressed and never released,
// so the button stays down; FocusIn is sent without moving the real keyboard focus.
void putInLook(StyleButton* button, Look look) {
  switch (look) {
    case Look::Normal:
      break;
    case Look::Hover: {
      const QPoint at(10, 10);
      QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(button->mapToGlobal(at)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(button, &move);
      break;
    }
    case Look::Pressed: {
      QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QApplication::sendEvent(button, &space);
      break;
    }
    case Look::Focused: {
      QFocusEvent focusIn(QEvent::FocusIn);
      QApplication::sendEvent(button, &focusIn);
      break;
    }
    case Look::Disabled:
      button->setEnabled(false);
      break;
  }
}

TEST(StyleButtonSheet, EveryLookInEveryStateForReview) {
  tests::support::TestClock clock;  // the hover looks stay: the poll never ticks
  winport::ui::ScopedTimerClock clockInUse(clock);
  Sheet sheet;
  std::vector<std::pair<StyleButton*, Look>> buttons;
  // Row is type - 1, and each look takes the column given by its enumerator.
  for (std::int32_t type = buttontype::btRaised; type <= buttontype::btGradientBar; ++type) {
    const int row = type - 1;
    sheet.label(QStringLiteral("%1").arg(type), 8, 20 + row * kCellHeight + 10);
    for (const Look look : kLooks) {
      StyleButton* button =
          sheet.add(row, static_cast<int>(look), type, QStringLiteral("&Type %1").arg(type));
      // The bare look draws no caption of its own: only a picture behind it brings one.
      if (type == buttontype::btBare) {
        button->setPictureNormal(discPicture());
        button->setPicturePosition(pictureposition::ppBehind);
      }
      // Looks are applied only after the window is shown, so they are kept here for now.
      buttons.emplace_back(button, look);
    }
  }
  // Pictures: beside, right, above, below and behind the caption, with a raised effect.
  sheet.label(QStringLiteral("Pictures left, right, above, below and behind the caption, raised:"),
              kLabelWidth, 20 + 14 * kCellHeight + 14);
  // The picture's position also serves as its column. From position 2 on, the button is 32 pixels
  // high instead of 26, giving a picture stacked with the caption room.
  for (std::int32_t position = pictureposition::ppLeft; position <= pictureposition::ppBehind;
       ++position) {
    StyleButton* button = sheet.add(15, position, buttontype::btFlatFramed, QStringLiteral("Pic"));
    button->place(QRect(button->pos(), QSize(kButtonWidth, position >= 2 ? 32 : kButtonHeight)));
    button->setPictureNormal(discPicture());
    button->setPicturePosition(position);
    button->setSpecialEffect(specialeffect::fxRaised);
  }
  sheet.window().show();
  for (const auto& [button, look] : buttons) putInLook(button, look);

  // The test checks only that the file is written and that the image is not null; the pixels are
  // left for a person to look at.
  const QImage picture = sheet.window().grab().toImage();
  const QString path =
      QStringLiteral(BRENLOW_TEST_BINARY_DIR) + QStringLiteral("/style_button_sheet.png");
  ASSERT_TRUE(picture.save(path));
  EXPECT_FALSE(picture.isNull());
}

}  // namespace
}  // namespace installer::controls
