/*
 * Opens a target with the desktop's associated handler or, when WINPORT_SHELL_LOG names a file,
 * only appends a line to that file.
 */
#include "winport/ui/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace winport::ui {

bool shellOpen(const QString& target, QWidget* /*owner*/) {
  const QByteArray logPath = qgetenv("WINPORT_SHELL_LOG");
  if (!logPath.isEmpty()) {
    QFile log(QString::fromLocal8Bit(logPath));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    return log.write((QStringLiteral("open\t") + target + QLatin1Char('\n')).toUtf8()) >= 0;
  }
  // A path that exists becomes a file URL; anything else is parsed as a URL as given.
  const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl(target);
  return QDesktopServices::openUrl(url);
}

void doEvents() { QCoreApplication::processEvents(); }

}  // namespace winport::ui
