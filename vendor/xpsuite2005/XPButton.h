#pragma once
// XPButton: a push button with rounded corners and a vertical gradient face. One Click per
// completed click (none when the press is released away from the button), per Space press and
// release, and per Enter while it has the focus. Saved keys read: "caption", "font",
// "gradientcolor" (draw the gradient), "gradientcolor1" (top), "gradientcolor2" (bottom).

#include "vendor/xpsuite2005/XPControl.h"
#include "winport/gdi/Colour.h"

namespace xpsuite2005 {

class XPButton final : public XPControl {
 public:
  static constexpr const char* kTypeName = "XPButton";

  explicit XPButton(QWidget* parent = nullptr);

 protected:
  void paint(winport::gdi::DeviceContext& dc) override;
  void readOwnProperties(const winport::ui::PropertyBag& bag) override;
  void onKeyDown(int keyCode, int shift) override;

 private:
  bool gradient_ = true;
  winport::gdi::OleColour gradientTop_ = 0xFFFFFF;
  winport::gdi::OleColour gradientBottom_ = 0xE2A981;
};

}  // namespace xpsuite2005
