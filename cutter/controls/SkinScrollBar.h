#pragma once
// SkinScrollBar: a self-drawn scroll bar control with two arrow buttons, a track and a draggable
// thumb, a 32-bit value between Min and Max, auto-repeat, hover tracking and four events. The
// cutter's time sliders are two owner-drawn horizontal instances counting milliseconds.
//
// Enabled is the window's own enabled state (QWidget::setEnabled); a change repaints. Every other
// setter clamps its value, updates the layout as the property needs and requests a repaint (the
// paint itself comes with the next paint event). Loaded in design mode (UserMode False) the control
// lays itself out and paints, but answers no input.

#include <cstdint>

#include "cutter/controls/ScrollbarCodes.h"
#include "cutter/controls/ScrollbarInput.h"
#include "cutter/controls/ScrollbarModel.h"
#include "winport/gdi/Brush.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/ui/HostedControl.h"

namespace cutter::controls {

class SkinScrollBar final : public winport::ui::HostedControl {
  Q_OBJECT

 public:
  static constexpr const char* kTypeName = "SkinScrollBar";
  // Lets window definitions create scroll bars by kTypeName.
  static void registerControlType();

  explicit SkinScrollBar(QWidget* parent = nullptr);
  ~SkinScrollBar() override;

  // --- properties ---
  std::int32_t Min() const { return model_.Min(); }
  void setMin(std::int32_t min);
  std::int32_t Max() const { return model_.Max(); }
  void setMax(std::int32_t max);
  std::int32_t Value() const { return model_.Value(); }
  // Raises Change when Value differs from before.
  void setValue(std::int32_t value);
  std::int32_t SmallChange() const { return model_.SmallChange(); }
  void setSmallChange(std::int32_t smallChange);
  std::int32_t LargeChange() const { return model_.LargeChange(); }
  void setLargeChange(std::int32_t largeChange);
  std::int32_t ChangeDelay() const { return model_.ChangeDelay(); }
  void setChangeDelay(std::int32_t milliseconds);
  std::int32_t ChangeFrequency() const { return model_.ChangeFrequency(); }
  void setChangeFrequency(std::int32_t milliseconds);
  std::int32_t Orientation() const { return static_cast<std::int32_t>(model_.Orientation()); }
  void setOrientation(std::int32_t orientation);
  std::int32_t Style() const { return static_cast<std::int32_t>(model_.Style()); }
  void setStyle(std::int32_t style);
  bool ShowButtons() const { return model_.ShowButtons(); }
  void setShowButtons(bool showButtons);
  bool IsXP() const { return IsXP_; }
  bool IsThemed() const { return IsThemed_; }
  // Properties and layout as they stand (the rectangles of the parts, the thumb).
  const ScrollbarModel& layout() const { return model_; }

  // --- methods ---
  // Requests a repaint of the whole control; nothing is drawn now.
  void Refresh();
  void About();

  // --- events (a slot may set properties again, which may raise events again) ---
 signals:
  void Change();
  void Scroll();
  void ThemeChanged();
  // Raised for each part while the control paints, owner-drawn styles only. lhDC is the context
  // being painted and lives only for the paint, so connect directly (the default for a receiver
  // on the same thread; never queued). (x1, y1)-(x2, y2) is the part's rectangle, right and
  // bottom excluded, in client pixels.
  void OnPaint(winport::gdi::DeviceContext& lhDC, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2, cutter::controls::ScrollbarPart ePart,
               cutter::controls::ScrollbarState eState);

 protected:
  void onInitProperties() override;
  void onReadProperties(const winport::ui::PropertyBag& bag) override;
  void onWriteProperties(winport::ui::PropertyBag& bag) override;
  void onResize() override;
  void onMouseDown(const winport::ui::MouseInput& input) override;
  void onMouseMove(const winport::ui::MouseInput& input) override;
  void onMouseUp(const winport::ui::MouseInput& input) override;
  void onDoubleClick(const winport::ui::MouseInput& input) override;
  void onCancelMode() override;
  void onTimer(int id) override;
  void onSystemColourChange() override;
  void onThemeChanged() override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The input handling's way to this window.
  class InputHost final : public ScrollbarInputHost {
   public:
    explicit InputHost(SkinScrollBar& bar) : bar_(bar) {}
    void requestRepaint() override;
    void raiseChange() override;
    void raiseScroll() override;
    void startTimer(ScrollbarTimer timer, std::int32_t milliseconds) override;
    void stopTimer(ScrollbarTimer timer) override;
    winport::gdi::Point cursorPosition() const override;

   private:
    SkinScrollBar& bar_;
  };

  void HandleThemeChanged();
  void raiseChange();
  // The window procedure is installed: loaded at run time, so input, timers and system
  // notices are answered.
  bool answersInput() const { return windowProcedureInstalled_; }

  ScrollbarModel model_;
  InputHost inputHost_{*this};
  ScrollbarInput input_{model_, inputHost_};
  winport::gdi::Brush TrackBrush_;
  bool IsXP_ = false;
  bool IsThemed_ = false;
  bool windowProcedureInstalled_ = false;
  bool themeChangesAnswered_ = false;  // IsXP was set when the saved properties were read
};

}  // namespace cutter::controls
