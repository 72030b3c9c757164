#pragma once
// Writes the installer's appended archive (layout in installer/ArchiveFormat.h): every entry cut
// into chunks of kChunkSize bytes, each one zlib stream at the best compression, never scrambled.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

struct PackedEntry {
  std::string ansiName;  // Windows-1256, as the archive stores it
  std::vector<std::byte> contents;
  double fileDate = 0;  // date number
};

// Raised for anything the installer's reader would refuse or the format cannot hold.
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The archive from its header to its last entry, ready to follow a program image that is
// imageSize bytes long; the trailer with ArchiveStart = imageSize + 1 is appended.
std::vector<std::byte> packArchive(const std::string& ansiTitle, const std::string& ansiComment,
                                   const std::vector<PackedEntry>& entries, std::size_t imageSize);

}  // namespace tools
