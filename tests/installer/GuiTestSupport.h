#pragma once
// What the in-process tests of the progress window share: the strip read back from picBack's
// persistent picture. (The test program's one application object comes from test_support_gui.)

#include <QImage>

#include "installer/frmProgress.h"

namespace installer::test {

// How many columns from the left are blue from top to bottom.
inline int blueColumns(const frmProgress& progress) {
  const QImage& surface = progress.picBack.surface();
  int columns = 0;
  while (columns < surface.width() && surface.pixel(columns, 0) == qRgb(0, 0, 255) &&
         surface.pixel(columns, surface.height() - 1) == qRgb(0, 0, 255)) {
    ++columns;
  }
  return columns;
}

}  // namespace installer::test
