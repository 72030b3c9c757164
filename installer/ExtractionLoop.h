#pragma once
// The per-entry extraction of the installer's run: every selected entry of the archive is
// inflated chunk by chunk into the destination folder while the progress window follows.

#include <cstdint>
#include <filesystem>
#include <span>

#include "installer/ListBox.h"
#include "installer/archive/ArchiveStream.h"

namespace installer {

class frmProgress;

struct ExtractionOptions {
  bool chkPath = true;    // keep an entry's folder parts below the destination
  bool chkLeave = false;  // keep an existing file that is newer than the entry
};

struct ExtractionResult {
  // Whether the last extracted entry failed to inflate, was refused for its name, or the archive
  // ended inside it: what the run reports.
  bool ErrorFlag = false;
  // Whether every selected entry is in place under its final name (or was kept as newer): what
  // the program's exit status tells.
  bool everyEntryPlaced = true;
};

// Reads the archive from its start. An entry is written under a temporary name and renamed into
// place only when all of it inflated and was written, so a failed entry leaves any existing file
// as it was. A target that cannot be created is passed over without a report. EntrySizes and
// lstFiles come from the directory pass, one per entry.
ExtractionResult extractEntries(ArchiveStream& archive, std::span<const std::int32_t> EntrySizes,
                                const ListBox& lstFiles, const std::filesystem::path& ExtractTo,
                                ExtractionOptions options, frmProgress& progress);

}  // namespace installer
