#include "winport/machine/CommittedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "winport/machine/HiddenName.h"
#include "winport/machine/WritePieces.h"

namespace winport::machine {
namespace {

constexpr int kFileFlags = O_RDWR | O_CLOEXEC;
// Names taken by other writers are passed over; this many in a row means something else is wrong.
constexpr int kNameAttempts = 16;
// The disk starts on a long file's bytes each time this many more have been written, so the flush
// at commit finds most of them written already instead of waiting for all of them at the end.
constexpr std::size_t kWritebackBytes = std::size_t{8} << 20;
// Large files are read in few system calls; write() hands them on in pieces.
constexpr std::size_t kCopyBytes = 1 << 20;

// The file systems that have no unnamed files refuse them with one of these.
bool refusesUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A file system that keeps no modes (FAT served through FUSE, say) refuses to set one with one of
// these; the file itself is good there all the same.
bool keepsNoModes(int error) { return error == EPERM || error == ENOSYS || error == EOPNOTSUPP; }

// Runs `attempt` with fresh hidden names until one is free; the name taken, or empty (errno set).
template <class Attempt>
std::string underFreeHiddenName(const std::string& name, std::size_t nameLimit, Attempt attempt) {
  for (int tries = 0; tries < kNameAttempts; ++tries) {
    std::string hidden = hiddenNameFor(name, nameLimit);
    if (attempt(hidden)) return hidden;
    if (errno != EEXIST) break;
  }
  return {};
}

// Whether the file just made as `hidden` in `folder` holds that name under its writer's lock. A
// cleanup may have found the name before the lock was taken and removed it (or be about to: then
// it holds a lock of its own); the name is lost then and the caller makes another. Where the file
// system takes no locks the file is written all the same: no cleanup can lock it either, so its
// name stays.
bool holdsItsName(int folder, const std::string& hidden, int file) {
  if (lockAsWriter(file) == WriterLock::Contended) return false;
  struct stat named {};
  struct stat opened {};
  return ::fstatat(folder, hidden.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(file, &opened) == 0 && named.st_dev == opened.st_dev &&
         named.st_ino == opened.st_ino;
}

}  // namespace

std::optional<CommittedFile> CommittedFile::create(UniqueFd folder, std::string name, mode_t mode) {
  if (!folder || name.empty()) {
    errno = EINVAL;
    return std::nullopt;
  }
  const std::size_t nameLimit = nameLimitOf(folder.get());
  UniqueFd file(::openat(folder.get(), ".", O_TMPFILE | kFileFlags, mode));
  std::string hiddenName;
  if (file) {
    // Taken before the file can ever have a hidden name (in giveName), so no cleanup finds the
    // name unlocked. Nothing else can hold a lock on a file without a name, and where the file
    // system takes none, the file is written without.
    lockAsWriter(file.get());
  } else if (refusesUnnamedFiles(errno)) {
    hiddenName = underFreeHiddenName(name, nameLimit, [&](const std::string& hidden) {
      file = UniqueFd(
          ::openat(folder.get(), hidden.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | kFileFlags, mode));
      if (!file) return false;
      if (holdsItsName(folder.get(), hidden, file.get())) return true;
      file.reset();
      errno = EEXIST;  // taken after all: by the cleanup that removed it
      return false;
    });
  }
  if (!file) return std::nullopt;
  CommittedFile created(std::move(folder), std::move(file), std::move(name), std::move(hiddenName),
                        nameLimit);
  // The mode is the file's own, whatever the process's file-creation mask, where the file system
  // keeps modes at all.
  if (::fchmod(created.fd(), mode) != 0 && !keepsNoModes(errno)) return std::nullopt;
  return created;
}

std::optional<CommittedFile> CommittedFile::create(const std::filesystem::path& target,
                                                   mode_t mode) {
  if (!target.has_filename()) {
    errno = EINVAL;
    return std::nullopt;
  }
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // errno still says why the folder could not be opened.
  if (!folderFd) return std::nullopt;
  return create(std::move(folderFd), target.filename().string(), mode);
}

CommittedFile::CommittedFile(UniqueFd folder, UniqueFd file, std::string name,
                             std::string hiddenName, std::size_t nameLimit)
    : folder_(std::move(folder)),
      file_(std::move(file)),
      name_(std::move(name)),
      hiddenName_(std::move(hiddenName)),
      nameLimit_(nameLimit) {}

CommittedFile::CommittedFile(CommittedFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      file_(std::move(other.file_)),
      name_(std::move(other.name_)),
      hiddenName_(std::exchange(other.hiddenName_, {})),
      nameLimit_(other.nameLimit_),
      writeError_(other.writeError_),
      bytesSinceWriteback_(other.bytesSinceWriteback_) {}

CommittedFile::~CommittedFile() {
  // A caller that gives up a file because a call failed still reports that call's errno.
  const int error = errno;
  drop();
  errno = error;
}

std::string CommittedFile::reopenPath() const {
  return "/proc/self/fd/" + std::to_string(file_.get());
}

bool CommittedFile::write(std::span<const std::byte> bytes) {
  if (writeError_ == 0 && !writeInPieces(file_.get(), bytes)) writeError_ = errno;
  bytesSinceWriteback_ += bytes.size();
  if (writeError_ != 0) {
    errno = writeError_;
    return false;
  }
  if (bytesSinceWriteback_ >= kWritebackBytes) {
    // Only a hint: where the file system takes no such hint, commit()'s flush does all the work.
    ::sync_file_range(file_.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    bytesSinceWriteback_ = 0;
  }
  return true;
}

bool CommittedFile::commit() {
  errno = writeError_ != 0 ? writeError_ : file_ ? errno : EBADF;
  const bool named = file_ && writeError_ == 0 && ::fsync(file_.get()) == 0 && giveName();
  const int error = errno;
  drop();
  if (!named) {
    errno = error;
    return false;
  }
  // The name holds a complete file now, so what writers killed on their way to it left is of no
  // use; doing this only here leaves a folder untouched by a run that places nothing in it.
  removeLeftHiddenNames(folder_.get(), name_);
  // Makes the new name itself survive a crash; the file is in place either way.
  ::fsync(folder_.get());
  return true;
}

// An unnamed file is linked straight to its name when that is free, which is one step. Otherwise
// it is linked to a hidden name first, and that is renamed over the old file.
bool CommittedFile::giveName() {
  if (hiddenName_.empty()) {
    if (linkAs(name_)) return true;
    if (errno != EEXIST) return false;
    hiddenName_ = underFreeHiddenName(name_, nameLimit_,
                                      [&](const std::string& hidden) { return linkAs(hidden); });
    if (hiddenName_.empty()) return false;
  }
  if (::renameat(folder_.get(), hiddenName_.c_str(), folder_.get(), name_.c_str()) != 0) {
    return false;
  }
  hiddenName_.clear();
  return true;
}

bool CommittedFile::linkAs(const std::string& name) const {
  const std::string self = reopenPath();
  if (::linkat(AT_FDCWD, self.c_str(), folder_.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  // Without /proc the descriptor itself names the file, where the process is allowed to.
  return errno == ENOENT &&
         ::linkat(file_.get(), "", folder_.get(), name.c_str(), AT_EMPTY_PATH) == 0;
}

// The hidden name goes while the file is still open, so its lock keeps every cleanup off it until
// then.
void CommittedFile::drop() noexcept {
  if (!hiddenName_.empty()) ::unlinkat(folder_.get(), hiddenName_.c_str(), 0);
  hiddenName_.clear();
  file_.reset();
}

std::optional<CommittedFile> copyToReplace(const std::filesystem::path& path) {
  // Opened for writing although only read: a file its owner made read-only is not replaced either.
  const UniqueFd source(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  struct stat status {};
  if (!source || ::fstat(source.get(), &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode)) {
    errno = EINVAL;
    return std::nullopt;
  }
  std::optional<CommittedFile> copy = CommittedFile::create(path, status.st_mode & 07777);
  if (!copy) return std::nullopt;
  std::vector<std::byte> buffer(kCopyBytes);
  while (true) {
    const ssize_t got = ::read(source.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return copy;
    if (!copy->write(std::span(buffer).first(static_cast<std::size_t>(got)))) return std::nullopt;
  }
}

}  // namespace winport::machine
