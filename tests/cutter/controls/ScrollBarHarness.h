#pragma once
// A SkinScrollBar loaded at run time, shown in the offscreen platform, with its timers on a test
// clock: tests press, move and release the left button, step the clock, paint, and read the
// events, the owner-draw requests and the pixels. Change and Scroll are counted for every test;
// a test connects whatever else a slot should do.

#include <chrono>
#include <cstdint>
#include <ostream>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "cutter/controls/SkinScrollBar.h"
#include "tests/support/TestClock.h"
#include "winport/ui/PropertyBag.h"

namespace cutter::controls {

struct PaintRequest {
  ScrollbarPart part;
  int x1, y1, x2, y2;
  ScrollbarState state = ScrollbarState::Normal;
  friend bool operator==(const PaintRequest&, const PaintRequest&) = default;
  friend std::ostream& operator<<(std::ostream& out, const PaintRequest& r) {
    return out << "{part " << static_cast<int>(r.part) << ", " << r.x1 << "," << r.y1 << "-" << r.x2
               << "," << r.y2 << ", state " << static_cast<int>(r.state) << "}";
  }
};

// Saved properties as the cutter stores them for its sliders (keys in lower case): horizontal,
// owner-drawn, everything else at its default.
inline winport::ui::PropertyBag sliderBag() {
  winport::ui::PropertyBag bag;
  bag.write(QStringLiteral("orientation"), std::int32_t{1});
  bag.write(QStringLiteral("style"), std::int32_t{3});
  return bag;
}

class ScrollBarHarness : public ::testing::Test {
 protected:
  ScrollBarHarness() {
    QObject::connect(&bar, &SkinScrollBar::Change, [this] { ++changes; });
    QObject::connect(&bar, &SkinScrollBar::Scroll, [this] { ++scrolls; });
    QObject::connect(
        &bar, &SkinScrollBar::OnPaint,
        [this](winport::gdi::DeviceContext&, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2, ScrollbarPart part, ScrollbarState state) {
          requests.push_back({part, x1, y1, x2, y2, state});
        });
  }

  // Loads the bag at run time and places the bar at (0, 0) with the given client size.
  void load(const winport::ui::PropertyBag& bag, int width = 193, int height = 17) {
    bar.readProperties(bag);
    bar.place(QRect(0, 0, width, height));
    bar.show();
  }

  // One paint, as the next paint event after a repaint request; gives its owner-draw requests.
  std::vector<PaintRequest> paint() {
    requests.clear();
    bar.grab();
    return requests;
  }
  const QImage& pixels() {
    paint();
    return bar.surface();
  }

  void press(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
  }
  void moveHeld(QPoint to) { send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); }
  void hover(QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::NoButton, modifiers);
  }
  void release(QPoint at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
  // A click, then a second press soon after at the same place: the host reports a double click.
  void doubleClick(QPoint at) {
    press(at);
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, kSoon);
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, kSoon);
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, kSoon);
  }
  // Clicks in quick succession at one place as a window system delivers them: Qt turns the
  // second press of each double click into a double-click event.
  void quickClicks(QPoint at, int count) {
    for (int i = 0; i < count; ++i) {
      const bool second = i % 2 == 1;
      send(second ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, Qt::LeftButton,
           Qt::LeftButton, Qt::NoModifier, i == 0 ? kApart : kSoon);
      send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, kSoon);
    }
  }
  void advance(int milliseconds) { clock.advance(std::chrono::milliseconds(milliseconds)); }

  // The state of a part in the owner-draw requests of a fresh paint.
  ScrollbarState stateOf(ScrollbarPart part) {
    for (const PaintRequest& request : paint())
      if (request.part == part) return request.state;
    ADD_FAILURE() << "no request for part " << static_cast<int>(part);
    return ScrollbarState::Normal;
  }

  tests::support::TestClock clock;
  winport::ui::ScopedTimerClock clockInUse{clock};
  SkinScrollBar bar;
  int changes = 0;
  int scrolls = 0;
  std::vector<PaintRequest> requests;

 private:
  // Events are a second apart unless a double click asks for less.
  static constexpr quint64 kApart = 1000;
  static constexpr quint64 kSoon = 50;
  void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint64 after = kApart) {
    QMouseEvent event(type, QPointF(at), QPointF(bar.mapToGlobal(at)), button, buttons, modifiers);
    event.setTimestamp(timestamp_ += after);
    QApplication::sendEvent(&bar, &event);
  }
  quint64 timestamp_ = 100000;
};

}  // namespace cutter::controls
