#pragma once
// A file of the archive on its way to its place: written as a CommittedFile in the target's folder,
// so it appears under its name only when all of it was written and flushed, an existing file is
// never emptied or left half-replaced, and a killed installer leaves no piece of it behind. No
// folder below the destination and no file is reached through a symbolic link: a link planted at
// the target is replaced, never written through.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "winport/machine/CommittedFile.h"

namespace installer {

class StagedFile {
 public:
  // Creates the file for destination/relative. nullopt when its folder cannot be opened without
  // following links or the file cannot be created.
  static std::optional<StagedFile> create(const std::filesystem::path& destination,
                                          const std::filesystem::path& relative);

  // Appends the bytes; a failed write is remembered and makes commit() refuse.
  void write(std::span<const std::byte> bytes);
  // Bytes written so far.
  std::int64_t size() const { return size_; }
  // Flushes the file and puts it in place of the target. False (and the target untouched) after a
  // failed write or when placing it fails.
  bool commit();

 private:
  explicit StagedFile(winport::machine::CommittedFile file) : file_(std::move(file)) {}

  winport::machine::CommittedFile file_;
  std::int64_t size_ = 0;
};

}  // namespace installer
