#pragma once
// StyleButton: the installer's self-drawn push button. It draws one of fourteen looks
// (ButtonType) in colours from one of four schemes (ColorScheme), can show a picture beside,
// above, below or behind its caption, tracks the pointer for a hover look and raises nine events.
// The installer's windows use the gradient look (type 3) with the system colours.
//
// How the parts fit (one concern per file):
//   StyleButton.*               this glue: properties, methods, events, life cycle
//   StyleButtonSavedProperties  the 23 saved keys as one table: read order, defaults, write order
//   StyleButtonState.h          the fields the parts share (no widgets)
//   StyleButtonColors.*         OffsetColor, TintTowardWhite, ResolveColor, DeriveColors
//   StyleButtonPaint.*          PaintButton: when to paint, face, look, pictures
//   StyleButtonPainter.*        the drawing primitives the looks are written in
//   StyleButtonLooks.*          the table of looks by ButtonType
//   StyleButton...Look(s).cpp   the looks: GradientRounded (type 3), Bevel, Panel
//   StyleButtonCaption.*        caption layout, picture place, access key, caption painter
//   StyleButtonPictures.*       the picture painter
//   StyleButtonPictureCompositor.*  one picture laid onto the image: mask, silhouette, grey, blend
//   StyleButtonShape.*          window shape and focus rectangle of each type
//   StyleButtonInput.cpp        the input handlers: mouse, keys, focus, access key, hover poll
//
// Extension points:
//   - a look: a `void drawXxx(ButtonPainter&, LookState)` entered in the table of
//     StyleButtonLooks.cpp under its ButtonType (see StyleButtonLooks.h);
//   - the pictures: PaintPictures in StyleButtonPictures.cpp, called by every paint after the
//     look with the picture mode; it may call PaintCaption for a caption over the picture;
//   - input: the handlers declared under "input" below, defined in StyleButtonInput.cpp. They
//     keep the input fields of state().input, call paint(state, force) and emit the events. A
//     paint reads pointerOver and focused from there.
// A look that needs the host while it draws (the default flag, the bold caption of the gradient
// bar, the captured background of the transparent look) asks the painter's PaintHost.

#include <cstdint>
#include <optional>
#include <span>

#include <QImage>
#include <QObject>

#include "installer/controls/StyleButtonPainter.h"
#include "installer/controls/StyleButtonState.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/ui/HostedControl.h"

namespace installer::controls {

class StyleButton final : public winport::ui::HostedControl {
  Q_OBJECT

 public:
  // The type name under which window definitions place the button.
  static constexpr const char* kTypeName = "StyleButton";
  // Lets window definitions create buttons by kTypeName.
  static void registerControlType();
  // The timer of the hover poll.
  static constexpr int kOverTimer = 1;

  explicit StyleButton(QWidget* parent = nullptr);
  ~StyleButton() override;

  // --- properties: an assignment stores, derives colours or lays out as the property needs,
  // repaints, and tells the host (the change notice) last unless noted ---
  winport::gdi::OleColour BackColor() const { return state_.properties.BackColor; }
  // At design time BackOver follows.
  void setBackColor(winport::gdi::OleColour value);
  winport::gdi::OleColour BackOver() const { return state_.properties.BackOver; }
  void setBackOver(winport::gdi::OleColour value);
  winport::gdi::OleColour ForeColor() const { return state_.properties.ForeColor; }
  // At design time ForeOver follows.
  void setForeColor(winport::gdi::OleColour value);
  winport::gdi::OleColour ForeOver() const { return state_.properties.ForeOver; }
  void setForeOver(winport::gdi::OleColour value);
  winport::gdi::OleColour MaskColor() const { return state_.properties.MaskColor; }
  void setMaskColor(winport::gdi::OleColour value);
  std::int32_t ButtonType() const { return state_.properties.ButtonType; }
  // Runs the resize handling (focus rectangle, layout, window shape, paint).
  void setButtonType(std::int32_t value);
  const QString& Caption() const { return state_.properties.Caption; }
  void setCaption(const QString& value);
  bool Enabled() const { return state_.properties.Enabled; }
  // The window's enabled flag follows.
  void setEnabled(bool value);
  winport::gdi::FontDescription Font() const { return surfaceFont(); }
  void setFont(const winport::gdi::FontDescription& value);
  using QWidget::setFont;
  // The font's attributes: laid out and repainted, saved within the font (no notice).
  bool FontBold() const { return surfaceFont().bold; }
  void setFontBold(bool value);
  bool FontItalic() const { return surfaceFont().italic; }
  void setFontItalic(bool value);
  bool FontUnderline() const { return surfaceFont().underline; }
  void setFontUnderline(bool value);
  // Whole points, halves to even.
  std::int16_t FontSize() const;
  void setFontSize(std::int16_t value);
  QString FontName() const { return surfaceFont().face; }
  void setFontName(const QString& value);
  std::int32_t ColorScheme() const { return state_.properties.ColorScheme; }
  void setColorScheme(std::int32_t value);
  bool ShowFocusRect() const { return state_.properties.ShowFocusRect; }
  void setShowFocusRect(bool value);
  std::int32_t MousePointer() const { return mousePointer(); }
  // Throws StyleButtonError for a value outside 16 bits (before anything changes) and for a code
  // the surface does not know. Never repaints.
  void setMousePointer(std::int32_t value);
  const winport::ui::Picture& MouseIcon() const { return mouseIcon(); }
  // A picture the surface refuses leaves the cursor as it was; the notice is sent either way.
  void setMouseIcon(const winport::ui::Picture& value);
  bool HandPointer() const { return state_.properties.HandPointer; }
  // True: the program's cursor resource 101 and pointer code 99 (StyleButtonError, with the
  // value stored and nothing else changed, when the program has no such cursor); False: no custom
  // cursor and the arrow.
  void setHandPointer(bool value);
  bool SoftBevel() const { return state_.properties.SoftBevel; }
  void setSoftBevel(bool value);
  const winport::ui::Picture& PictureNormal() const { return state_.properties.PictureNormal; }
  void setPictureNormal(const winport::ui::Picture& value);
  const winport::ui::Picture& PictureOver() const { return state_.properties.PictureOver; }
  void setPictureOver(const winport::ui::Picture& value);
  std::int32_t PicturePosition() const { return state_.properties.PicturePosition; }
  // The notice comes first.
  void setPicturePosition(std::int32_t value);
  bool UseMaskColor() const { return state_.properties.UseMaskColor; }
  void setUseMaskColor(bool value);
  bool UseGreyscale() const { return state_.properties.UseGreyscale; }
  void setUseGreyscale(bool value);
  std::int32_t SpecialEffect() const { return state_.properties.SpecialEffect; }
  void setSpecialEffect(std::int32_t value);
  bool CheckBoxBehaviour() const { return state_.properties.CheckBoxBehaviour; }
  void setCheckBoxBehaviour(bool value);
  bool Value() const { return state_.properties.Value; }
  void setValue(bool value);
  static QString Version() { return QStringLiteral("2.0.6"); }

  // --- methods ---
  // No paint until Refresh (or the next show).
  void DisableRefresh();
  // Captures the background (transparent look), derives the colours, lays out and paints in
  // the last painted state.
  void Refresh();

  // The fields the parts share, as they stand.
  const StyleButtonState& state() const { return state_; }

 signals:
  // Every argument is passed by reference: a handler may change it, and the button goes on with
  // the value the handler left.
  void Click();
  void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
  void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
  void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
  void KeyPress(std::int16_t& KeyAscii);
  void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
  void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift);
  void MouseOver();
  void MouseOut();

 protected:
  // --- life cycle ---
  void onInitProperties() override;
  void onReadProperties(const winport::ui::PropertyBag& bag) override;
  void onWriteProperties(winport::ui::PropertyBag& bag) override;
  void onResize() override;
  void onShow() override;
  void onHide() override;

  // --- input (StyleButtonInput.cpp) ---
  void onMouseDown(const winport::ui::MouseInput& input) override;
  void onMouseMove(const winport::ui::MouseInput& input) override;
  void onMouseUp(const winport::ui::MouseInput& input) override;
  void onClick() override;
  void onDoubleClick(const winport::ui::MouseInput& input) override;
  void onKeyDown(int keyCode, int shift) override;
  void onKeyPress(int keyAscii) override;
  void onKeyUp(int keyCode, int shift) override;
  void onGotFocus() override;
  void onLostFocus() override;
  void onAccessKeyPress(int key) override;
  void onAmbientChanged(const QString& name) override;
  void onTimer(int id) override;

 private:
  struct SavedKey;
  // The saved keys in the order they are read and written (StyleButtonSavedProperties.cpp).
  static std::span<const SavedKey> savedKeys();

  // The host side of a paint.
  class Host final : public PaintHost {
   public:
    explicit Host(StyleButton& button) : button_(button) {}
    winport::gdi::FontDescription font() const override { return button_.surfaceFont(); }
    bool displayAsDefault() const override { return button_.ambient().displayAsDefault; }
    void setFontBold(bool bold) override { button_.setFontBold(bold); }
    const winport::gdi::DeviceContext* background() const override;

   private:
    StyleButton& button_;
  };

  // PaintButton on the surface; the window shows the result with its next paint.
  void paint(std::uint8_t paintState, bool force);
  void paintInLastState() { paint(state_.paintedState, true); }
  void paintUp();
  void deriveColors();
  void layoutCaption();
  void updateAccessKey();
  void CaptureParentBackground();
  bool designTime() const { return !ambient().userMode; }
  void changeFont(const winport::gdi::FontDescription& font);
  // Input (StyleButtonInput.cpp): the window under the pointer is the button's own; the press
  // handling that a double click repeats; the click of the mouse and of the space bar; the end
  // of a double click's capture.
  bool IsPointerOver() const;
  void handleMouseDown(std::int16_t button, std::int16_t shift, float x, float y);
  void raiseClick(bool forcePaint);
  void endDoubleClickCapture();

  StyleButtonState state_;
  Host host_{*this};
  // The memory copy of the parent's pixels under the button (transparent look), made at the
  // first show with that look.
  QImage backgroundImage_;
  std::optional<winport::gdi::DeviceContext> backgroundDC_;
  // The capture a double click took for its release.
  bool doubleClickCapture_ = false;
};

}  // namespace installer::controls
