#include "installer/InstallerMessageBox.h"

#include <QGuiApplication>
#include <cstdio>

#include "winport/ui/MessageBox.h"

namespace installer {

namespace {

// Platforms that draw into memory only: nobody sees a box there, let alone clicks it.
bool nobodyCanAnswer() {
  const QString platform = QGuiApplication::platformName();
  return qEnvironmentVariableIsEmpty("WINPORT_MSGBOX_LOG") &&
         (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"));
}

}  // namespace

void showMessageBox(const QString& text, int style, const QString& title) {
  if (nobodyCanAnswer()) {
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stderr);
    return;
  }
  winport::ui::messageBox(text, style, title);
}

}  // namespace installer
