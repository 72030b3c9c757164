// cutter: cuts and converts a list of audio files through the audio engine.

#include <cstdio>
#include <exception>

#include <QApplication>

#include "cutter/CutterForms.h"
#include "cutter/Form1.h"
#include "cutter/StandardMessage.h"
#include "vendor/msgbox/MessageBoxObject.h"
#include "winport/ui/ProgramIdentity.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  winport::ui::setProgramIdentity(QString::fromUtf8(cutter::kProgramTitle), cutter::cutterIcon());
  // The run's messages come from the message-box object, which the program serves itself.
  const winport::com::LocalClassRegistration messageBoxClass = msgbox::registerMessageBoxObject();
  try {
    cutter::Form1 form;
    form.Form_Load();
    form.showModeless();
    return QApplication::exec();
  } catch (const std::exception& error) {
    // Only a fault of the program itself gets here (its own window definition unreadable, memory
    // exhausted); there is no window to go on with.
    std::fprintf(stderr, "cutter: %s\n", error.what());
    return 1;
  }
}
