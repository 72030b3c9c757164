/*
 * Provides small POSIX file helpers: an owning descriptor wrapper, existence checks, folder
 * creation, atomic writes and opening without following symbolic links. Relative paths are split
 * into names, and each folder is then opened in turn with O_NOFOLLOW, starting from a base
 * descriptor. Atomic writes go through CommittedFile.
 */
#include "winport/machine/FileHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "winport/machine/CommittedFile.h"

namespace winport::machine {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The names of a relative path, without "." and empty parts; nullopt when the path is absolute or
// climbs with "..".
std::optional<std::vector<std::string>> namesBelow(const std::filesystem::path& relative) {
  // Only names below the start folder are accepted, so no path can leave it.
  if (relative.has_root_path()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& part : relative) {
    const std::string name = part.string();
    if (name == "..") return std::nullopt;
    if (!name.empty() && name != ".") names.push_back(name);
  }
  return names;
}

// Opens each named folder below folder in turn, never following a symbolic link; with create,
// missing folders are made first.
UniqueFd openFoldersBelow(UniqueFd folder, const std::vector<std::string>& names, bool create) {
  for (const auto& name : names) {
    // A failed openat leaves the descriptor invalid, so the loop stops and returns that invalid
    // descriptor, with errno set by the open that failed.
    if (!folder) break;
    // EEXIST is accepted so that folders that already exist are reused. If such an entry is a
    // symbolic link, the O_NOFOLLOW open below refuses it instead.
    if (create && ::mkdirat(folder.get(), name.c_str(), 0755) != 0 && errno != EEXIST) return {};
    folder = UniqueFd(::openat(folder.get(), name.c_str(), kFolderFlags));
  }
  return folder;
}

// The base itself is opened following links; only the names below it are not followed.
UniqueFd openFolder(const std::filesystem::path& folder) {
  return UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

UniqueFd openBelow(UniqueFd start, const std::filesystem::path& relative, int flags, mode_t mode) {
  auto names = namesBelow(relative);
  // A path with no usable name, such as "" or ".", leaves nothing to open.
  if (!names || names->empty()) {
    errno = EINVAL;
    return {};
  }
  const std::string last = names->back();
  names->pop_back();
  const UniqueFd folder = openFoldersBelow(std::move(start), *names, false);
  if (!folder) return {};
  // O_NOFOLLOW is added to the caller's flags, so the last name is not followed either.
  return UniqueFd(::openat(folder.get(), last.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode));
}

}  // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  // On self-move, release sets fd_ to -1 before reset runs, so the descriptor is kept rather than
  // closed.
  reset(other.release());
  return *this;
}

UniqueFd::~UniqueFd() { reset(); }

int UniqueFd::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void UniqueFd::reset(int fd) {
  // Resetting to the descriptor already held does not close it.
  if (fd_ >= 0 && fd_ != fd) ::close(fd_);
  fd_ = fd;
}

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload reports errors as false instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

bool isFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

bool createFolderPath(const std::filesystem::path& base, const std::filesystem::path& relative) {
  const auto names = namesBelow(relative);
  return names && openFoldersBelow(openFolder(base), *names, true).valid();
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes) {
  // The file is made with mode 0644; CommittedFile sets that mode itself, whatever the process's
  // creation mask.
  std::optional<CommittedFile> file = CommittedFile::create(path, 0644);
  return file && file->write(bytes) && file->commit();
}

UniqueFd openNoFollow(const std::filesystem::path& path, int flags, mode_t mode) {
  if (!path.is_absolute()) {
    errno = EINVAL;
    return {};
  }
  // lexically_normal removes "." and ".." first. For example, "/a/../b" opens "b" below "/", while
  // "/.." becomes "/", which has no name and so gives EINVAL.
  return openBelow(openFolder("/"), path.lexically_normal().relative_path(), flags, mode);
}

UniqueFd openNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative,
                      int flags, mode_t mode) {
  return openBelow(openFolder(base), relative, flags, mode);
}

}  // namespace winport::machine
