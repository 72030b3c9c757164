#include "winport/machine/FileHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace winport::machine {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The names of a relative path, without "." and empty parts; nullopt when the path is absolute or
// climbs with "..".
std::optional<std::vector<std::string>> namesBelow(const std::filesystem::path& relative) {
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
    if (!folder) break;
    if (create && ::mkdirat(folder.get(), name.c_str(), 0755) != 0 && errno != EEXIST) return {};
    folder = UniqueFd(::openat(folder.get(), name.c_str(), kFolderFlags));
  }
  return folder;
}

UniqueFd openFolder(const std::filesystem::path& folder) {
  return UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

UniqueFd openBelow(UniqueFd start, const std::filesystem::path& relative, int flags, mode_t mode) {
  auto names = namesBelow(relative);
  if (!names || names->empty()) {
    errno = EINVAL;
    return {};
  }
  const std::string last = names->back();
  names->pop_back();
  const UniqueFd folder = openFoldersBelow(std::move(start), *names, false);
  if (!folder) return {};
  return UniqueFd(::openat(folder.get(), last.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode));
}

bool writeAll(int fd, std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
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
  if (fd_ >= 0 && fd_ != fd) ::close(fd_);
  fd_ = fd;
}

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code error;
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
  if (!path.has_filename()) return false;
  std::string hiddenName = ".";
  hiddenName += path.filename().string();
  hiddenName += ".XXXXXX";
  std::string temporary = (path.parent_path() / hiddenName).string();
  UniqueFd file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!file) return false;
  const bool written = writeAll(file.get(), bytes) && ::fchmod(file.get(), 0644) == 0 &&
                       ::fsync(file.get()) == 0 && ::close(file.release()) == 0 &&
                       ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Makes the rename itself survive a crash; the new content is in place either way.
  if (const UniqueFd folder = openFolder(path.parent_path().empty() ? "." : path.parent_path())) {
    ::fsync(folder.get());
  }
  return true;
}

UniqueFd openNoFollow(const std::filesystem::path& path, int flags, mode_t mode) {
  if (!path.is_absolute()) {
    errno = EINVAL;
    return {};
  }
  return openBelow(openFolder("/"), path.lexically_normal().relative_path(), flags, mode);
}

UniqueFd openNoFollow(const std::filesystem::path& base, const std::filesystem::path& relative,
                      int flags, mode_t mode) {
  return openBelow(openFolder(base), relative, flags, mode);
}

}  // namespace winport::machine
