#pragma once
// The entries of the archive's directory as the installer lists them, without any window: shared
// by the installer's directory pass and by anything that drives the extraction on its own.

#include <cstdint>
#include <string>
#include <vector>

#include "installer/archive/ArchiveStream.h"

namespace installer {

struct ListedEntry {
  std::string line;  // the name without its folder parts, UTF-8
  std::int32_t OriginalSize;
};

// Every entry's line and size, read from just after the archive's header; nothing when any record
// or chunk stream runs past the archive: such a directory cannot be trusted for any entry.
std::vector<ListedEntry> listEntries(ArchiveStream& archive, int EntryCount);

}  // namespace installer
