#include "installer/frmMain.h"

#include <QString>
#include <span>
#include <string>

#include "installer/ExtractionLoop.h"
#include "installer/frmProgress.h"
#include "installer/mdlRegUnreg.h"
#include "winport/kernel/Resources.h"
#include "winport/kernel/Worker.h"
#include "winport/machine/FileHelpers.h"
#include "winport/machine/Program.h"
#include "winport/machine/WindowsFolder.h"
#include "winport/ui/MessageBox.h"

namespace installer {

namespace {

namespace fs = std::filesystem;

constexpr int kCompressionLibraryResourceId = 2;

void reportFailure(const QString& text) {
  winport::ui::messageBox(text, winport::ui::mbstyle::Ok | winport::ui::mbstyle::IconStop,
                          QString::fromUtf8(kProgramTitle));
}

// The program's folder exactly as the platform reports it, then CR LF. Nothing reads it; it marks
// where the installation came from.
void writeMarkerFile() {
  const std::string line = winport::machine::programFolder().string() + "\r\n";
  winport::machine::writeFileAtomically(frmMain::GetSystemPath() / "instmark.dll",
                                        std::as_bytes(std::span(line)));
}

}  // namespace

fs::path frmMain::GetSystemPath() { return winport::machine::systemFolder(); }

void frmMain::Form_Load() {
  AppFolder = winport::machine::programFolder();
  txtExtract = GetSystemPath();
  WriteCompressionLibrary();
  ReadArchiveDirectory();
  chkPath = true;
  cmdExtract_Click();
}

void frmMain::WriteCompressionLibrary() {
  const fs::path library = winport::machine::compressionLibraryFolder() / "zcodec.dll";
  // A file already there, of any size, even empty, is kept; a link that leads to no file is not a
  // file, and is replaced.
  if (winport::machine::isRegularFile(library)) return;
  const auto bytes = winport::kernel::findResource("CUSTOM", kCompressionLibraryResourceId);
  if (bytes && winport::machine::writeFileAtomically(library, *bytes)) return;
  reportFailure(QStringLiteral("The compression library could not be written to ") +
                QString::fromStdString(library.string()) + QStringLiteral("."));
  winport::kernel::endProcess(1);
}

void frmMain::cmdExtract_Click() {
  chkPath = true;
  const fs::path ExtractTo = txtExtract;

  bool ErrorFlag = false;
  {
    frmProgress progress;
    progress.Show();
    progress.lblOperation.setCaption(QString::fromUtf8("بحث..."));
    ErrorFlag = extractEntries(*ArchiveFile, EntrySizes, lstFiles, ExtractTo, {chkPath, chkLeave},
                               progress);
    ArchiveFile.reset();
  }

  for (const auto name : RegistrationList) {
    List1.push_back({(GetSystemPath() / name).string(), false});
  }
  for (const auto& line : List1) RegisterServer(line.text);

  writeMarkerFile();
  if (ErrorFlag) reportFailure(QStringLiteral("Error"));
  CloseAndExit();
}

void frmMain::CloseAndExit() { winport::kernel::endProcess(0); }

}  // namespace installer
