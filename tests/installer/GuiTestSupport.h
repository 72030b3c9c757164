#pragma once
// What the in-process tests of the progress window share: one application object for the whole
// test program, and the strip read back from picBack's persistent picture.

#include <QApplication>
#include <QImage>

#include "installer/frmProgress.h"

namespace installer::test {

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "installer_tests";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) static QApplication application(argc, argv);
}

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
