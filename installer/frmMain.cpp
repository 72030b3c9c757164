#include "installer/frmMain.h"

#include <span>
#include <string>

#include <QString>

#include "installer/ExtractionLoop.h"
#include "installer/InstallerForms.h"
#include "installer/frmAbout.h"
#include "installer/frmProgress.h"
#include "installer/mdlRegUnreg.h"
#include "winport/kernel/Resources.h"
#include "winport/kernel/Worker.h"
#include "winport/machine/AnsiCodePage.h"
#include "winport/machine/FileHelpers.h"
#include "winport/machine/Program.h"
#include "winport/machine/WindowsFolder.h"
#include "winport/text/PathText.h"
#include "winport/ui/FileDialogs.h"
#include "winport/ui/Guarded.h"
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

// Calls the handler when the button raises Click; no failure leaves the slot.
template <class Handler>
void onClick(controls::StyleButton& button, QObject* receiver, const char* where, Handler handler) {
  winport::ui::connectGuarded(&button, &controls::StyleButton::Click, receiver, where, handler);
}

}  // namespace

frmMain::frmMain()
    : Window(loadInstallerForm(QStringLiteral("frmMain"))),
      cmdExtract(requireControl<controls::StyleButton>(QStringLiteral("cmdExtract"))),
      cmdCancel(requireControl<controls::StyleButton>(QStringLiteral("cmdCancel"))),
      cmdAbout(requireControl<controls::StyleButton>(QStringLiteral("cmdAbout"))),
      cmdBrowse(requireControl<controls::StyleButton>(QStringLiteral("cmdBrowse"))) {
  setWindowIcon(installerIcon());
  onClick(cmdExtract, this, "frmMain.cmdExtract_Click", [this] { cmdExtract_Click(); });
  // Leaving before the run has placed anything.
  onClick(cmdCancel, this, "frmMain.cmdCancel_Click", [] { CloseAndExit(kExitIncomplete); });
  onClick(cmdAbout, this, "frmMain.cmdAbout_Click", [this] { cmdAbout_Click(); });
  onClick(cmdBrowse, this, "frmMain.cmdBrowse_Click", [this] { cmdBrowse_Click(); });
}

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
  CloseAndExit(kExitIncomplete);
}

void frmMain::cmdExtract_Click() {
  chkPath = true;
  const fs::path ExtractTo = txtExtract;

  ExtractionResult extraction;
  {
    frmProgress progress;
    progress.Show();
    progress.lblOperation.setCaption(QString::fromUtf8("بحث..."));
    extraction = extractEntries(*ArchiveFile, EntrySizes, lstFiles, ExtractTo, {chkPath, chkLeave},
                                progress);
    ArchiveFile.reset();
  }
  bool everythingInPlace = extraction.everyEntryPlaced;

  for (const auto name : RegistrationList) {
    List1.push_back({(GetSystemPath() / name).string(), false});
  }
  for (const auto& line : List1) {
    // A library that is not there is one the archive does not carry (one it carries but could not
    // place already counts as missing); one that is there must register.
    const bool registered = RegisterServer(line.text);
    if (!registered && winport::machine::isRegularFile(line.text)) everythingInPlace = false;
  }

  writeMarkerFile();
  if (extraction.ErrorFlag) reportFailure(QStringLiteral("Error"));
  CloseAndExit(everythingInPlace ? kExitEverythingInPlace : kExitIncomplete);
}

void frmMain::CloseAndExit(int exitStatus) { winport::kernel::endProcess(exitStatus); }

void frmMain::cmdAbout_Click() {
  frmAbout about;
  about.lblVersionText.setCaption(
      QString::fromStdString(winport::machine::ansiToUtf8(ArchiveTitle)));
  about.showModal();
}

void frmMain::cmdBrowse_Click() {
  const QString folder = winport::ui::browseForFolder(
      QString::fromUtf8("قم بتحديد المجلد الذي تريد حفظ الملفات فيه"), this);
  if (!folder.isEmpty()) txtExtract = winport::text::filePath(folder);
}

}  // namespace installer
