#pragma once
// GradientFrame: a panel drawn as a two-colour gradient, optionally with a gradient header bar
// holding a caption and a small icon, inside a one-pixel border with rounded corners; its window
// is cut to that rounded shape. It keeps its picture in the hosted surface and draws only when a
// property changes, its size changes or it is shown; a paint just shows the kept picture.

#include <cstdint>

#include <QObject>

#include "cutter/controls/GradientFrameProperties.h"
#include "winport/gdi/Bitmap.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/ui/HostedControl.h"

namespace cutter::controls {

class GradientFrame final : public winport::ui::HostedControl {
  Q_OBJECT

 public:
  // The type name under which window definitions place the frame.
  static constexpr const char* kTypeName = "GradientFrame";
  // Lets window definitions create frames by kTypeName.
  static void registerControlType();

  explicit GradientFrame(QWidget* parent = nullptr);

  // Each setter stores the value, tells the host that the property changed and redraws.
  std::int16_t HeaderAngle() const { return properties_.HeaderAngle; }
  void setHeaderAngle(std::int16_t value);
  std::int16_t BackAngle() const { return properties_.BackAngle; }
  void setBackAngle(std::int16_t value);
  winport::gdi::OleColour BackDarkColor() const { return properties_.BackDarkColor; }
  void setBackDarkColor(winport::gdi::OleColour value);
  winport::gdi::OleColour BackLightColor() const { return properties_.BackLightColor; }
  void setBackLightColor(winport::gdi::OleColour value);
  winport::gdi::OleColour BorderColor() const { return properties_.BorderColor; }
  void setBorderColor(winport::gdi::OleColour value);
  const QString& Caption() const { return properties_.Caption; }
  void setCaption(const QString& value);
  winport::gdi::OleColour HeaderDarkColor() const { return properties_.HeaderDarkColor; }
  void setHeaderDarkColor(winport::gdi::OleColour value);
  winport::gdi::OleColour HeaderLightColor() const { return properties_.HeaderLightColor; }
  void setHeaderLightColor(winport::gdi::OleColour value);
  std::int32_t Style() const { return properties_.Style; }
  void setStyle(std::int32_t value);
  winport::gdi::OleColour TextColor() const { return properties_.TextColor; }
  void setTextColor(winport::gdi::OleColour value);
  std::int32_t HeaderHeight() const { return properties_.HeaderHeight; }
  void setHeaderHeight(std::int32_t value);
  const winport::gdi::FontDescription& HeaderFont() const { return properties_.HeaderFont; }
  void setHeaderFont(const winport::gdi::FontDescription& value);
  std::int32_t CaptionAlignment() const { return properties_.CaptionAlignment; }
  void setCaptionAlignment(std::int32_t value);
  const winport::ui::PropertyValue& IconResID() const { return properties_.IconResID; }
  // 0 removes the icon. Any other value loads that bitmap resource; when it cannot be loaded,
  // the value and the icon shown stay as they were and GradientFrameError 1000 is thrown.
  void setIconResID(const winport::ui::PropertyValue& value);
  std::int32_t Curvature() const { return properties_.Curvature; }
  void setCurvature(std::int32_t value);

  // Covers (0, 0)-(lWidth, lHeight) of hDC with a linear gradient from lCol1 to lCol2 running in
  // the direction (sin a, cos a), y downwards. Lines are not clipped to the rectangle. Throws
  // GradientFrameError, before drawing anything, for an empty extent along the gradient.
  void DrawGradient(winport::gdi::DeviceContext& hDC, std::int32_t lWidth, std::int32_t lHeight,
                    winport::gdi::Colour lCol1, winport::gdi::Colour lCol2, float zAngle);

 signals:
  void Click();
  void Resize();
  void MouseUp(std::int16_t Button, std::int16_t Shift, float x, float y);
  void MouseMove(std::int16_t Button, std::int16_t Shift, float x, float y);
  // Part of the control's interface; nothing raises it.
  void MouseClick();
  void MouseDown(std::int16_t Button, std::int16_t Shift, float x, float y);

 protected:
  void onInitProperties() override;
  void onReadProperties(const winport::ui::PropertyBag& bag) override;
  void onWriteProperties(winport::ui::PropertyBag& bag) override;
  void onResize() override;
  void onShow() override;
  void onMouseDown(const winport::ui::MouseInput& input) override;
  void onMouseMove(const winport::ui::MouseInput& input) override;
  void onMouseUp(const winport::ui::MouseInput& input) override;
  void onClick() override;

 private:
  template <class T>
  void setProperty(T& field, const T& value, const char* name);

  void Redraw();
  void DrawBackground(winport::gdi::DeviceContext& dc);
  void DrawHeader(winport::gdi::DeviceContext& dc);
  void DrawBorder(winport::gdi::DeviceContext& dc);
  bool iconLoaded() const { return !iconDib_.isNull(); }

  GradientFrameProperties properties_;
  // The header icon as a 32-bit DIB section; null when no icon is loaded.
  winport::gdi::Bitmap iconDib_;
};

}  // namespace cutter::controls
