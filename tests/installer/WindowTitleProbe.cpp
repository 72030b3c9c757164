// Shows the installer's progress window on a real X server and prints what the window system
// holds for it (its title and icons), as xprop reports them. Run by InstallerWindowsTest under
// xvfb-run.

#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>

#include "installer/frmProgress.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  installer::frmProgress progress;
  progress.Show();
  QElapsedTimer waited;
  waited.start();
  while (!progress.windowHandle()->isExposed() && waited.elapsed() < 10000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(progress.winId()),
                                        QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME"),
                                        QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_ICON")});
  if (!xprop.waitForFinished(10000)) return 2;
  const QByteArray out = xprop.readAllStandardOutput();
  std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
  return xprop.exitCode();
}
