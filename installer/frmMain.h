#pragma once
// The installer's main window. It is never shown: its load handler runs the whole installation and
// ends the program. Its four buttons are loaded from the window's definition (only cmdExtract is
// visible, and its click is called directly by the load); the other hidden controls are kept here
// as plain fields with the same meaning.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "installer/ListBox.h"
#include "installer/archive/ArchiveStream.h"
#include "installer/controls/StyleButton.h"
#include "winport/ui/Window.h"

namespace installer {

// The title of every message box the installer shows without a title of its own.
inline constexpr const char* kProgramTitle = "Brenlow Kitfold";

// The program's exit status, so that scripts can tell a complete installation from one that is
// not, although the run shows no more than its own messages: 0 only when the compression library,
// every entry of the archive and every registration of a library that is there are in place.
inline constexpr int kExitEverythingInPlace = 0;
inline constexpr int kExitIncomplete = 1;

class frmMain : public winport::ui::Window {
 public:
  // Loads the window and its buttons (not shown).
  frmMain();

  // Places the compression library, reads the appended archive's directory, extracts, registers,
  // writes the marker file and ends the program; it never returns.
  [[noreturn]] void Form_Load();

  // The system folder, asked for afresh wherever it is needed.
  static std::filesystem::path GetSystemPath();

  controls::StyleButton& cmdExtract;
  controls::StyleButton& cmdCancel;  // hidden
  controls::StyleButton& cmdAbout;   // hidden
  controls::StyleButton& cmdBrowse;  // hidden

 private:
  // Writes W/System/zcodec.dll from the program's resource "CUSTOM" 2 unless a file (of any size)
  // is already there. A library that cannot be placed is reported and ends the program with
  // kExitIncomplete.
  void WriteCompressionLibrary();
  // Lists the archive's entries into lstFiles (all selected) and EntrySizes, showing a non-empty
  // comment first. An archive without entries is reported and ends the program with
  // kExitIncomplete: nothing could be placed.
  void ReadArchiveDirectory();
  // The extraction run, then registration, the marker file, the final report and the end.
  [[noreturn]] void cmdExtract_Click();
  [[noreturn]] static void CloseAndExit(int exitStatus);
  // The About window, modal, showing the archive's title.
  void cmdAbout_Click();
  // The folder picker; a chosen folder becomes the destination.
  void cmdBrowse_Click();

  std::filesystem::path AppFolder;
  std::optional<ArchiveStream> ArchiveFile;
  std::int32_t ArchiveStart = 0;
  std::string ArchiveTitle;              // Windows-1256
  std::vector<std::int32_t> EntrySizes;  // OriginalSize of entry i at index i - 1
  std::filesystem::path txtExtract;      // the destination of the extraction
  ListBox lstFiles;                      // one line per entry; selected lines are extracted
  bool chkPath = true;                   // keep the entries' folder parts
  bool chkLeave = false;                 // keep existing files newer than the entry; never set
  ListBox List1;                         // the registration paths, in the order registered
};

}  // namespace installer
