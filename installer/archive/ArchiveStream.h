#pragma once
// Reads the archive appended to a file, never outside it: every read and move is checked against
// the archive's extent (from its first byte to the trailer), so a damaged or hostile archive can
// neither send the reader elsewhere in the file nor make it allocate for data that is not there.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "winport/machine/FileHelpers.h"

namespace installer {

class ArchiveStream {
 public:
  // Opens the file and reads its trailer. nullopt when the file cannot be opened or read, or the
  // trailer's ArchiveStart lies outside the part of the file before the trailer.
  static std::optional<ArchiveStream> open(const std::filesystem::path& file);

  // The trailer's value: the 1-based position of the archive's first byte.
  std::int32_t archiveStart() const { return static_cast<std::int32_t>(begin_ + 1); }

  void rewind() { position_ = begin_; }
  std::int64_t remaining() const { return end_ - position_; }

  // Each read fails (nullopt or false) without moving when the bytes are not all inside the
  // archive.
  std::optional<std::uint8_t> readU8();
  std::optional<std::int16_t> readI16();
  std::optional<std::int32_t> readI32();
  std::optional<double> readF64();
  std::optional<std::string> readBytes(std::int64_t count);
  bool read(std::span<std::byte> into);
  bool skip(std::int64_t count);

 private:
  ArchiveStream(winport::machine::UniqueFd fd, std::int64_t begin, std::int64_t end)
      : fd_(std::move(fd)), begin_(begin), end_(end), position_(begin) {}

  winport::machine::UniqueFd fd_;
  std::int64_t begin_;
  std::int64_t end_;  // the trailer's offset
  std::int64_t position_;
};

}  // namespace installer
