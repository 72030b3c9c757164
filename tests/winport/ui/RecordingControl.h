#pragma once
// A hosted control for the tests: it logs every host event it receives as one short line, keeps
// two saved properties ("Caption", "Count") and paints its surface in one colour when shown.

#include <ostream>

#include <QString>
#include <QStringList>

#include "winport/ui/HostedControl.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace winport::ui::test {

class RecordingControl final : public HostedControl {
 public:
  static constexpr const char* kTypeName = "RecordingControl";
  static void registerType();

  explicit RecordingControl(QWidget* parent = nullptr, QStringList* log = nullptr);
  ~RecordingControl() override;

  QStringList& log() { return *log_; }
  QString caption = QStringLiteral("Recording");
  int count = 0;
  QColor paint = Qt::red;
  bool throwOnMouseDown = false;

 protected:
  void onInitProperties() override;
  void onReadProperties(const PropertyBag& bag) override;
  void onWriteProperties(PropertyBag& bag) override;
  void onResize() override;
  void onShow() override;
  void onHide() override;
  void onMouseDown(const MouseInput& input) override;
  void onMouseMove(const MouseInput& input) override;
  void onMouseUp(const MouseInput& input) override;
  void onClick() override;
  void onDoubleClick(const MouseInput& input) override;
  void onCancelMode() override;
  void onTimer(int id) override;
  void onKeyDown(int keyCode, int shift) override;
  void onKeyPress(int keyAscii) override;
  void onKeyUp(int keyCode, int shift) override;
  void onGotFocus() override;
  void onLostFocus() override;
  void onAccessKeyPress(int key) override;
  void onAmbientChanged(const QString& name) override;
  void onThemeChanged() override;

 private:
  void record(const QString& line) { log_->append(line); }
  QStringList ownLog_;
  QStringList* log_;
};

}  // namespace winport::ui::test
