#include "cutter/how.h"

#include <QPointer>

#include "cutter/CutterForms.h"
#include "cutter/job/HelpFile.h"
#include "cutter/job/Steps.h"
#include "winport/ui/Guarded.h"
#include "winport/ui/Shell.h"

namespace cutter {
namespace {

using winport::ui::connectGuarded;

const QString kWebSite = QStringLiteral("http://www.example.com");
const QString kSupportAddress = QStringLiteral("support@example.com");

// The one About window while it is open. Cleared as it closes, not when it is deleted later, so
// an opening in between creates a new window instead of showing the one going away.
QPointer<how>& current() {
  static QPointer<how> window;
  return window;
}

}  // namespace

how& how::Show() {
  if (!current()) current() = new how;
  current()->showModeless();
  return *current();
}

how* how::openWindow() { return current(); }

how::how()
    : Window(loadCutterForm(QStringLiteral("how"))),
      GradientFrame1(requireControl<controls::GradientFrame>(QStringLiteral("GradientFrame1"))),
      Image1(requireControl<winport::ui::Image>(QStringLiteral("Image1"))),
      Label10(requireControl<winport::ui::Label>(QStringLiteral("Label10"))),
      Label6(requireControl<winport::ui::Label>(QStringLiteral("Label6"))),
      Label9(requireControl<winport::ui::Label>(QStringLiteral("Label9"))),
      Label8(requireControl<winport::ui::Label>(QStringLiteral("Label8"))),
      Label7(requireControl<winport::ui::Label>(QStringLiteral("Label7"))),
      XPButton1(requireControl<xpsuite2005::XPButton>(QStringLiteral("XPButton1"))),
      XPButton9(requireControl<xpsuite2005::XPButton>(QStringLiteral("XPButton9"))) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(cutterIcon());
  connectHandlers();
}

void how::connectHandlers() {
  connectGuarded(&Label9, &winport::ui::Label::clicked, this, "Label9 click",
                 [this] { Label9_Click(); });
  connectGuarded(&Label7, &winport::ui::Label::clicked, this, "Label7 click",
                 [this] { Label7_Click(); });
  connectGuarded(&XPButton1, &xpsuite2005::XPButton::Click, this, "XPButton1 click",
                 [this] { XPButton1_Click(); });
  connectGuarded(&XPButton9, &xpsuite2005::XPButton::Click, this, "XPButton9 click",
                 [this] { XPButton9_Click(); });
}

void how::GotoURL(const QString& Url) { winport::ui::shellOpen(Url, this); }

void how::Label9_Click() {
  runStep([&] { GotoURL(kWebSite); });
}

void how::Label7_Click() {
  runStep([&] { GotoURL(QStringLiteral("mailto:") + kSupportAddress); });
}

void how::XPButton1_Click() {
  // A help file the shell cannot open is the shell's to report; the window closes all the same.
  runStep([&] { winport::ui::shellOpen(helpFilePath(), this); });
  runStep([&] { close(); });
}

void how::XPButton9_Click() {
  runStep([&] { close(); });
}

void how::onUnload() {
  if (current() == this) current() = nullptr;
}

}  // namespace cutter
