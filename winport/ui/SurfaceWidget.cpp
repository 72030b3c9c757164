/*
 * Keeps a persistent RGB32 image inset by a margin and copies it to the screen on paint without
 * clearing. A size change keeps the overlapping pixels and fills the new area with the fill
 * colour. place delivers the resize at once, so a hidden widget's surface already matches its
 * geometry.
 */
#include "winport/ui/SurfaceWidget.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

namespace winport::ui {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent), fill_(Qt::white) {
  // The surface covers every pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  fitSurface();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRect(event->rect());
  // The surface starts at the margin, leaving the border area for a subclass to paint.
  painter.drawImage(margin_, margin_, surface_);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
  fitSurface();
  QWidget::resizeEvent(event);
}

void SurfaceWidget::place(const QRect& geometry) {
  setGeometry(geometry);
  if (testAttribute(Qt::WA_PendingResizeEvent)) {
    // Hidden widgets get their resize only when shown; the controls expect it now.
    setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resize(size(), QSize());
    QCoreApplication::sendEvent(this, &resize);
  }
}

void SurfaceWidget::setSurfaceFill(QColor colour) {
  fill_ = colour;
  surface_.fill(fill_);
  update();
}

void SurfaceWidget::setSurfaceMargin(int margin) {
  margin_ = margin;
  fitSurface();
  update();
}

void SurfaceWidget::fitSurface() {
  const QSize size(width() - 2 * margin_, height() - 2 * margin_);
  if (surface_.size() == size) return;
  // A margin over half the widget gives a negative size, clamped to zero: width 3 with margin 2
  // gives -1, then 0, and the surface becomes a null image.
  QImage resized(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
  if (resized.isNull()) {
    surface_ = QImage();
    return;
  }
  resized.fill(fill_);
  if (!surface_.isNull()) {
    QPainter painter(&resized);
    painter.drawImage(0, 0, surface_);
  }
  surface_ = std::move(resized);
}

}  // namespace winport::ui
