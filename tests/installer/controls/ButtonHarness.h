#pragma once
// A StyleButton loaded from an empty bag (every saved property at its default), placed on a
// shown parent window with the fixed grey colour set, its timers on a test clock. Tests send it
// mouse and key input as the window would, move the pointer, read its events as text and sample
// its pixels.

#include <chrono>
#include <ostream>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <gtest/gtest.h>

#include "installer/controls/StyleButton.h"
#include "installer/controls/StyleButtonCodes.h"
#include "tests/support/TestClock.h"
#include "winport/ui/Pointer.h"
#include "winport/ui/PropertyBag.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace installer::controls {

class ButtonHarness : public ::testing::Test {
 public:
  ButtonHarness() {
    window.resize(200, 100);
    button = new StyleButton(&window);
    button->readProperties(winport::ui::PropertyBag{});
    button->setColorScheme(colorscheme::csFixedGrey);
    place(16, 12);
    window.show();
    recordEvents();
  }

  void place(int width, int height) { button->place(QRect(kLeft, kTop, width, height)); }

  // --- pointer and keys, delivered as the window delivers them ---
  void press(QPoint at, Qt::MouseButton which = Qt::LeftButton) {
    mouse(QEvent::MouseButtonPress, at, which, held_ |= which);
  }
  void release(QPoint at, Qt::MouseButton which = Qt::LeftButton) {
    mouse(QEvent::MouseButtonRelease, at, which, held_ &= ~Qt::MouseButtons(which));
  }
  void move(QPoint to) { mouse(QEvent::MouseMove, to, Qt::NoButton, held_); }
  // A second press soon after a click at the same place: the host reports a double click.
  void doubleClick(QPoint at) {
    secondPressOfDoubleClick(at);
    release(at);
  }
  void secondPressOfDoubleClick(QPoint at) {
    press(at);
    soon_ = true;
    release(at);
    press(at);
    soon_ = false;
  }
  // The pointer now rests at this place of the button, with no event for the button.
  void pointerAt(QPoint at) { winport::ui::setCursorPosition(button->mapToGlobal(at)); }
  void key(QEvent::Type type, Qt::Key which, const QString& text = {}, bool repeat = false) {
    QKeyEvent event(type, which, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(button, &event);
  }
  void keyDown(Qt::Key which, const QString& text = {}, bool repeat = false) {
    key(QEvent::KeyPress, which, text, repeat);
  }
  void keyUp(Qt::Key which) { key(QEvent::KeyRelease, which); }
  void advance(int milliseconds) { clock.advance(std::chrono::milliseconds(milliseconds)); }

  // The events raised since the last call, as "Name(arguments)".
  QStringList takeEvents() { return std::exchange(events, {}); }

  winport::gdi::Colour pixel(int x, int y) const {
    const QRgb p = button->surface().pixel(x, y);
    return winport::gdi::rgb(static_cast<std::uint8_t>(qRed(p)),
                             static_cast<std::uint8_t>(qGreen(p)),
                             static_cast<std::uint8_t>(qBlue(p)));
  }

  static constexpr int kLeft = 20;
  static constexpr int kTop = 10;
  tests::support::TestClock clock;
  winport::ui::ScopedTimerClock clockInUse{clock};
  QWidget window;
  StyleButton* button = nullptr;
  QStringList events;

 private:
  void recordEvents() {
    const auto mouseEvent = [this](const char* name) {
      return [this, name](std::int16_t& b, std::int16_t& s, float& x, float& y) {
        events << QStringLiteral("%1(%2,%3,%4,%5)")
                      .arg(QLatin1String(name))
                      .arg(b)
                      .arg(s)
                      .arg(x)
                      .arg(y);
      };
    };
    QObject::connect(button, &StyleButton::MouseDown, mouseEvent("MouseDown"));
    QObject::connect(button, &StyleButton::MouseMove, mouseEvent("MouseMove"));
    QObject::connect(button, &StyleButton::MouseUp, mouseEvent("MouseUp"));
    QObject::connect(button, &StyleButton::Click, [this] { events << QStringLiteral("Click"); });
    QObject::connect(button, &StyleButton::MouseOver,
                     [this] { events << QStringLiteral("MouseOver"); });
    QObject::connect(button, &StyleButton::MouseOut,
                     [this] { events << QStringLiteral("MouseOut"); });
    QObject::connect(button, &StyleButton::KeyDown, [this](std::int16_t& k, std::int16_t& s) {
      events << QStringLiteral("KeyDown(%1,%2)").arg(k).arg(s);
    });
    QObject::connect(button, &StyleButton::KeyUp, [this](std::int16_t& k, std::int16_t& s) {
      events << QStringLiteral("KeyUp(%1,%2)").arg(k).arg(s);
    });
    QObject::connect(button, &StyleButton::KeyPress,
                     [this](std::int16_t& k) { events << QStringLiteral("KeyPress(%1)").arg(k); });
  }

  void mouse(QEvent::Type type, QPoint at, Qt::MouseButton which, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(button->mapToGlobal(at)), which, held,
                      Qt::NoModifier);
    event.setTimestamp(timestamp_ += soon_ ? 50 : 1000);
    QApplication::sendEvent(button, &event);
  }

  Qt::MouseButtons held_;
  bool soon_ = false;
  quint64 timestamp_ = 100000;
};

}  // namespace installer::controls
