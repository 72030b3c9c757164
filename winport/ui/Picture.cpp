/*
 * Converts a Picture to encoded PNG bytes and back, through an in-memory buffer and Qt's image
 * loader.
 */
#include "winport/ui/Picture.h"

#include <QBuffer>

namespace winport::ui {

QByteArray Picture::toPng() const {
  if (isEmpty()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

Picture Picture::fromBytes(const QByteArray& bytes, QPoint hotSpot) {
  Picture picture;
  // The hot spot is kept only when the image loaded.
  if (!bytes.isEmpty() && picture.image.loadFromData(bytes)) picture.hotSpot = hotSpot;
  return picture;
}

}  // namespace winport::ui
