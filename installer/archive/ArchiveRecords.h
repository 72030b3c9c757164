#pragma once
// The archive's header and entry records, read from an ArchiveStream. A record that does not lie
// wholly inside the archive is not read.

#include <cstdint>
#include <optional>
#include <string>

#include "installer/archive/ArchiveStream.h"

namespace installer {

struct ArchiveHeader {
  std::string Title;  // Windows-1256
  std::int16_t EntryCount = 0;
  std::string Comment;  // Windows-1256
};

struct EntryRecord {
  std::string Name;  // Windows-1256, folder parts separated by "\"
  std::int32_t PackedSize = 0;
  std::int32_t OriginalSize = 0;
  double FileDate = 0;
};

// nullopt when the header runs past the archive or its CommentLength is negative.
std::optional<ArchiveHeader> readArchiveHeader(ArchiveStream& archive);

// The name and the 16-byte record of the next entry; the stream is left at its chunk stream.
std::optional<EntryRecord> readEntryRecord(ArchiveStream& archive);

}  // namespace installer
