#pragma once
// A widget that shows a persistent picture: whatever was drawn into its surface stays until it
// is drawn over, and a repaint only copies the surface to the screen (it never clears it). Self-
// drawn controls and picture boxes draw into the surface with a winport::gdi device context and
// then ask for a repaint (later, with the next paint) or a refresh (now).

#include <QImage>
#include <QWidget>

namespace winport::ui {

class SurfaceWidget : public QWidget {
 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);

  // The persistent picture, QImage::Format_RGB32, as large as the client area less the margin
  // on each side (a border drawn around it). A size change keeps the pixels that still fit and
  // fills the new area with the fill colour.
  QImage& surface() {
    fitSurface();  // a hidden widget is resized before it hears of it
    return surface_;
  }
  const QImage& surface() const { return surface_; }
  // Fills the whole surface now, and later the area a size change adds.
  void setSurfaceFill(QColor colour);

  // Places the widget (pixels in its parent) and delivers the resize at once, even while hidden.
  void place(const QRect& geometry);

  // Shows the surface with the next paint (no erase) / at once.
  void requestRepaint() { update(); }
  void refreshNow() { repaint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void setSurfaceMargin(int margin);

 private:
  void fitSurface();
  QImage surface_;
  QColor fill_;
  int margin_ = 0;
};

}  // namespace winport::ui
