// The directory pass over the appended archive: which entries there are and how large they are.

#include "installer/ArchiveDirectory.h"
#include "installer/archive/ArchiveRecords.h"
#include "installer/archive/EntryName.h"
#include "installer/frmMain.h"
#include "winport/machine/AnsiCodePage.h"
#include "winport/machine/Program.h"
#include "winport/ui/MessageBox.h"

namespace installer {

// Reads EntryCount records in order and skips each entry's packed chunk stream by its PackedSize,
// so the stream always stands at the next record. If any record cannot be read, or a skip would
// pass the archive's end, the whole list is discarded rather than returned in part. A zero or
// negative EntryCount gives an empty list. Each name keeps only the part after its last "\" and is
// converted to UTF-8.
std::vector<ListedEntry> listEntries(ArchiveStream& archive, int EntryCount) {
  std::vector<ListedEntry> entries;
  for (int i = 0; i < EntryCount; ++i) {
    const auto record = readEntryRecord(archive);
    if (!record || !archive.skip(record->PackedSize)) return {};
    entries.push_back(
        {winport::machine::ansiToUtf8(StripFolder(record->Name)), record->OriginalSize});
  }
  return entries;
}

// Fills lstFiles and EntrySizes side by side, one line and one size per entry and in archive
// order, with every line selected.
void frmMain::ReadArchiveDirectory() {
  // The program file under its name without extension: a renamed copy with an extension finds none.
  ArchiveFile = ArchiveStream::open(AppFolder / (winport::machine::programName() +
                                                 std::string(winport::machine::kExecutableSuffix)));

  if (ArchiveFile) {
    ArchiveStart = ArchiveFile->archiveStart();
    if (const auto header = readArchiveHeader(*ArchiveFile)) {
      ArchiveTitle = header->Title;
      // The archive comment is shown only when it is not empty, and before any entry is listed.
      if (!header->Comment.empty()) {
        winport::ui::messageBox(
            QString::fromStdString(winport::machine::ansiToUtf8(header->Comment)),
            winport::ui::mbstyle::Ok, QString::fromUtf8("تعليق الأرشيف"));
      }
      for (auto& entry : listEntries(*ArchiveFile, header->EntryCount)) {
        lstFiles.push_back({std::move(entry.line), true});
        EntrySizes.push_back(entry.OriginalSize);
      }
    }
  }

  // This one message covers three cases: the program file could not be opened, its header could
  // not be read, or its directory gave no entries.
  if (lstFiles.empty()) {
    winport::ui::messageBox(QString::fromUtf8("لا توجد ملفات"), winport::ui::mbstyle::Ok,
                            QString::fromUtf8(kProgramTitle));
    CloseAndExit(kExitIncomplete);
  }
  // The extraction pass reads the archive from its first byte again, header first, so the stream
  // is put back at its start.
  ArchiveFile->rewind();
}

}  // namespace installer
