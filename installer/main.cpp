// archive: installs the audio engine's libraries from the archive appended to this program file.

#include <QApplication>

#include "installer/frmMain.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  installer::frmMain form;
  form.Form_Load();
}
