#pragma once
// XPCheckBox: a check box with its caption on the right. Value is 0 (unchecked) or 1 (checked);
// a click, or Space, toggles it and then raises Click, so the handler reads the new value.
// Saved keys read: "caption", "font", "forecolor" (caption colour), "backstyle" (0 transparent:
// the container shows through; otherwise the button face).

#include "vendor/xpsuite2005/XPControl.h"
#include "winport/gdi/Colour.h"

namespace xpsuite2005 {

class XPCheckBox final : public XPControl {
 public:
  static constexpr const char* kTypeName = "XPCheckBox";

  explicit XPCheckBox(QWidget* parent = nullptr);

  int Value() const { return value_; }
  // Any value but 0 checks the box. Raises no event.
  void setValue(int value);

 protected:
  void paint(winport::gdi::DeviceContext& dc) override;
  void activate() override;
  void readOwnProperties(const winport::ui::PropertyBag& bag) override;

 private:
  void paintBackground(winport::gdi::DeviceContext& dc);

  int value_ = 0;
  winport::gdi::OleColour foreColour_ = 0;
  bool transparent_ = false;
};

}  // namespace xpsuite2005
