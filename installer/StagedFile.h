#pragma once
// A file written under a temporary name next to its target and renamed into place only when all
// of it was written, so an existing file is never emptied or left half-replaced. No folder below
// the destination and no file is reached through a symbolic link: a link planted at the target is
// replaced, never written through.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "winport/machine/FileHelpers.h"

namespace installer {

class StagedFile {
 public:
  // Creates the temporary file for destination/relative. nullopt when its folder cannot be
  // opened without following links or the file cannot be created.
  static std::optional<StagedFile> create(const std::filesystem::path& destination,
                                          const std::filesystem::path& relative);

  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&&) = delete;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();  // removes the temporary file unless it was committed

  // Appends the bytes; a failed write is remembered and makes commit() refuse.
  void write(std::span<const std::byte> bytes);
  // Bytes written so far.
  std::int64_t size() const { return size_; }
  // Flushes the file and renames it over the target. False (and the target untouched) after a
  // failed write or when the rename fails.
  bool commit();

 private:
  StagedFile(winport::machine::UniqueFd folder, winport::machine::UniqueFd file,
             std::string temporaryName, std::string targetName);

  winport::machine::UniqueFd folder_;
  winport::machine::UniqueFd file_;
  std::string temporaryName_;
  std::string targetName_;
  std::int64_t size_ = 0;
  bool writeFailed_ = false;
  bool committed_ = false;
};

}  // namespace installer
