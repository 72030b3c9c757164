#pragma once
// What XPButton and XPCheckBox share: a caption in a saved font, a self-drawn look that follows the
// pressed, focused and enabled states, and push-button input. A left press shows the pressed look
// while the pointer stays over the control; releasing it there activates the control, releasing
// it elsewhere does nothing. Space does the same from the keyboard: pressed on key down,
// activated on key up.

#include <QObject>
#include <QString>

#include "winport/gdi/DeviceContext.h"
#include "winport/gdi/Font.h"
#include "winport/ui/HostedControl.h"

namespace xpsuite2005 {

class XPControl : public winport::ui::HostedControl {
  Q_OBJECT

 public:
  const QString& Caption() const { return caption_; }
  void setCaption(const QString& caption);
  const winport::gdi::FontDescription& CaptionFont() const { return font_; }
  void setCaptionFont(const winport::gdi::FontDescription& font);

 signals:
  // One per completed click or key press.
  void Click();

 protected:
  explicit XPControl(QWidget* parent);

  // Draws the whole control; called whenever its look may have changed.
  virtual void paint(winport::gdi::DeviceContext& dc) = 0;
  // A completed click or key press: raises Click.
  virtual void activate() { emit Click(); }
  // Reads the keys beyond "caption" and "font".
  virtual void readOwnProperties(const winport::ui::PropertyBag& bag) = 0;

  void redraw();
  // Shown pressed: a press (mouse or Space) is held and, for the mouse, the pointer is over it.
  bool showsPressed() const { return pressed_ && pointerInside_; }

  void onInitProperties() override;
  void onReadProperties(const winport::ui::PropertyBag& bag) override;
  void onResize() override { redraw(); }
  void onShow() override { redraw(); }
  void onMouseDown(const winport::ui::MouseInput& input) override;
  void onDoubleClick(const winport::ui::MouseInput& input) override;
  void onMouseMove(const winport::ui::MouseInput& input) override;
  void onMouseUp(const winport::ui::MouseInput& input) override;
  void onCancelMode() override;
  void onKeyDown(int keyCode, int shift) override;
  void onKeyUp(int keyCode, int shift) override;
  void onGotFocus() override { redraw(); }
  void onLostFocus() override;
  void onSystemColourChange() override { redraw(); }
  void changeEvent(QEvent* event) override;

 private:
  void press(bool pointerInside);
  void release(bool activates);

  QString caption_;
  winport::gdi::FontDescription font_;
  bool pressed_ = false;
  bool pointerInside_ = false;
};

// Fills r with rows blending from `top` to `bottom`.
void fillVerticalGradient(winport::gdi::DeviceContext& dc, const winport::gdi::Rect& r,
                          winport::gdi::Colour top, winport::gdi::Colour bottom);

}  // namespace xpsuite2005
