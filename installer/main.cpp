// archive: installs the audio engine's libraries from the archive appended to this program file.

#include <cstdio>
#include <exception>

#include <QApplication>

#include "installer/InstallerForms.h"
#include "installer/frmMain.h"
#include "winport/kernel/Worker.h"
#include "winport/ui/ProgramIdentity.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  winport::ui::setProgramIdentity(QString::fromUtf8(installer::kProgramTitle),
                                  installer::installerIcon());
  try {
    installer::frmMain form;
    form.Form_Load();
  } catch (const std::exception& error) {
    // Only a fault of the program itself gets here (its own window definition unreadable, memory
    // exhausted); the run has no way to go on.
    std::fprintf(stderr, "archive: %s\n", error.what());
    winport::kernel::endProcess(1);
  }
}
