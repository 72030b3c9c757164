#pragma once
// A picture object as controls and window definitions hold them: a bitmap, icon or cursor image
// with the cursor's hot spot. Empty means "no picture". Stored in window definitions and
// property bags as PNG bytes.

#include <QByteArray>
#include <QImage>
#include <QPoint>

namespace winport::ui {

struct Picture {
  QImage image;    // null: no picture
  QPoint hotSpot;  // cursors only

  bool isEmpty() const { return image.isNull(); }

  // PNG bytes of the image (empty for no picture).
  QByteArray toPng() const;
  // Any image format Qt reads (PNG, BMP, ICO); empty bytes or unreadable data give no picture.
  static Picture fromBytes(const QByteArray& bytes, QPoint hotSpot = {});

  friend bool operator==(const Picture& a, const Picture& b) {
    return a.hotSpot == b.hotSpot && a.image == b.image;
  }
};

}  // namespace winport::ui
