#pragma once
// Small file operations both programs need. Below a trusted base folder nothing passes through a
// planted symbolic link, and a killed writer never leaves a half-written file behind.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <span>

namespace winport::machine {

// A regular file exists there (symbolic links are followed).
bool isRegularFile(const std::filesystem::path& path);
// A folder exists there; unlike the Windows idiom of changing into it, the process's current
// folder is left alone.
bool isFolder(const std::filesystem::path& path);

// Creates base/relative folder by folder (base itself must exist). relative must be relative and
// must not climb out of base with ".."; no component below base may be a symbolic link.
// True when the whole path exists as folders afterwards.
bool createFolderPath(const std::filesystem::path& base, const std::filesystem::path& relative);

// Writes the bytes as a CommittedFile that replaces path, so readers see either the old or the new
// content and a killed writer leaves nothing behind. A symbolic link at path is replaced, not
// written through. The file gets mode 0644.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes);

// Owns a file descriptor and closes it.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  explicit operator bool() const { return valid(); }
  int release();
  void reset(int fd = -1);

 private:
  int fd_ = -1;
};

// open(2) of an absolute path where no component may be a symbolic link: each folder is opened
// with O_NOFOLLOW | O_DIRECTORY relative to the one before, the last with O_NOFOLLOW added to
// flags. An invalid UniqueFd (errno set) on failure.
UniqueFd openNoFollow(const std::filesystem::path& path, int flags, mode_t mode = 0644);

// The same below a trusted base folder: base is opened normally (it may be reached through links
// the user made), every component of relative is opened without following links. relative must be
// relative and must not contain "..".
UniqueFd openNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative,
                      int flags, mode_t mode = 0644);

}  // namespace winport::machine
