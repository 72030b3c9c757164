/*
 * Keeps the program title in a function-local static and gives the icon to Qt as every window's
 * default.
 */
#include "winport/ui/ProgramIdentity.h"

#include <QApplication>

namespace winport::ui {
namespace {

QString& storedTitle() {
  static QString title;
  return title;
}

}  // namespace

void setProgramIdentity(const QString& title, const QIcon& icon) {
  storedTitle() = title;
  QApplication::setWindowIcon(icon);
}

QString programTitle() { return storedTitle(); }

}  // namespace winport::ui
