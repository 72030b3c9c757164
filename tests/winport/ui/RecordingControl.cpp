/*
 * Logs every host event the test control receives as one short line, through record, which appends
 * to the list passed to the constructor or, without one, to the control's own ownLog_. Creation
 * and destruction are logged as well, so a list passed in must still exist when the control is
 * destroyed. onReadProperties and onWriteProperties round-trip "Caption" and "Count", writing them
 * with the defaults "Recording" and 0 so that unchanged values stay out of a saved bag.
 */
#include "RecordingControl.h"

#include <stdexcept>

#include "winport/ui/ControlRegistry.h"

namespace winport::ui::test {
namespace {

// Builds one mouse line: event "down", button 1, keyState 0 at (3,4) gives "down b1 k0 (3,4)".
QString describe(const char* event, const MouseInput& input) {
  return QStringLiteral("%1 b%2 k%3 (%4,%5)")
      .arg(QLatin1String(event))
      .arg(input.button)
      .arg(input.keyState)
      .arg(input.position.x())
      .arg(input.position.y());
}

}  // namespace

// The registered factory passes no log, so controls made through the registry record into their
// own list.
void RecordingControl::registerType() {
  registerControlType(QLatin1String(kTypeName),
                      [](QWidget* parent) { return new RecordingControl(parent); });
}

// log_ is chosen in the initialiser list so that the "create" line in the body already goes to the
// right list.
RecordingControl::RecordingControl(QWidget* parent, QStringList* log)
    : HostedControl(parent), log_(log != nullptr ? log : &ownLog_) {
  record(QStringLiteral("create"));
}

RecordingControl::~RecordingControl() { record(QStringLiteral("destroy")); }

void RecordingControl::onInitProperties() { record(QStringLiteral("init")); }

// Caption falls back to its current value, so a bag without it keeps the caption; Count falls back
// to 0 and so resets. readInt32 also converts texts, so "7" stored as text reads as 7.
void RecordingControl::onReadProperties(const PropertyBag& bag) {
  caption = bag.readText(QStringLiteral("Caption"), caption);
  count = bag.readInt32(QStringLiteral("Count"), 0);
  record(QStringLiteral("read"));
}

// With caption "Start" and count 0, only the caption is written, because 0 equals its default.
void RecordingControl::onWriteProperties(PropertyBag& bag) {
  bag.write(QStringLiteral("Caption"), caption, QStringLiteral("Recording"));
  bag.write(QStringLiteral("Count"), std::int32_t{count}, std::int32_t{0});
  record(QStringLiteral("write"));
}

void RecordingControl::onResize() {
  record(QStringLiteral("resize %1x%2").arg(width()).arg(height()));
}

// The surface is filled before the repaint request so the repaint shows the new colour.
void RecordingControl::onShow() {
  surface().fill(paint);
  requestRepaint();
  record(QStringLiteral("show"));
}

void RecordingControl::onHide() { record(QStringLiteral("hide")); }

// The line is logged before throwing, so a failing handler still shows up in the log.
void RecordingControl::onMouseDown(const MouseInput& input) {
  record(describe("down", input));
  if (throwOnMouseDown) throw std::runtime_error("handler failure");
}

void RecordingControl::onMouseMove(const MouseInput& input) { record(describe("move", input)); }
void RecordingControl::onMouseUp(const MouseInput& input) { record(describe("up", input)); }
void RecordingControl::onClick() { record(QStringLiteral("click")); }
void RecordingControl::onDoubleClick(const MouseInput& input) {
  record(describe("dblclick", input));
}
void RecordingControl::onCancelMode() { record(QStringLiteral("cancel")); }
void RecordingControl::onTimer(int id) { record(QStringLiteral("timer %1").arg(id)); }
void RecordingControl::onKeyDown(int keyCode, int shift) {
  record(QStringLiteral("keydown %1 s%2").arg(keyCode).arg(shift));
}
void RecordingControl::onKeyPress(int keyAscii) {
  record(QStringLiteral("keypress %1").arg(keyAscii));
}
void RecordingControl::onKeyUp(int keyCode, int shift) {
  record(QStringLiteral("keyup %1 s%2").arg(keyCode).arg(shift));
}
void RecordingControl::onGotFocus() { record(QStringLiteral("gotfocus")); }
void RecordingControl::onLostFocus() { record(QStringLiteral("lostfocus")); }
void RecordingControl::onAccessKeyPress(int key) {
  // The key is shown as a character: 65 gives "accesskey A".
  record(QStringLiteral("accesskey %1").arg(QChar(key)));
}
void RecordingControl::onAmbientChanged(const QString& name) {
  record(QStringLiteral("ambient ") + name);
}
void RecordingControl::onThemeChanged() { record(QStringLiteral("theme")); }

}  // namespace winport::ui::test
