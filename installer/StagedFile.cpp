#include "installer/StagedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

namespace installer {

namespace {

using winport::machine::UniqueFd;

UniqueFd openFolder(const std::filesystem::path& destination, const std::filesystem::path& folder) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (folder.empty()) return UniqueFd(::open(destination.c_str(), kFlags));
  return winport::machine::openNoFollow(destination, folder, kFlags);
}

// A name no other writer uses: the target's own name, hidden, with the process id and a count.
std::string temporaryNameFor(const std::string& targetName) {
  static std::atomic<unsigned> counter{0};
  return "." + targetName + ".part-" + std::to_string(::getpid()) + "-" +
         std::to_string(counter.fetch_add(1));
}

}  // namespace

std::optional<StagedFile> StagedFile::create(const std::filesystem::path& destination,
                                             const std::filesystem::path& relative) {
  UniqueFd folder = openFolder(destination, relative.parent_path());
  if (!folder) return std::nullopt;
  const std::string targetName = relative.filename().string();
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string temporaryName = temporaryNameFor(targetName);
    UniqueFd file(::openat(folder.get(), temporaryName.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file) {
      return StagedFile(std::move(folder), std::move(file), std::move(temporaryName), targetName);
    }
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}

StagedFile::StagedFile(UniqueFd folder, UniqueFd file, std::string temporaryName,
                       std::string targetName)
    : folder_(std::move(folder)),
      file_(std::move(file)),
      temporaryName_(std::move(temporaryName)),
      targetName_(std::move(targetName)) {}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      file_(std::move(other.file_)),
      temporaryName_(std::move(other.temporaryName_)),
      targetName_(std::move(other.targetName_)),
      size_(other.size_),
      writeFailed_(other.writeFailed_),
      committed_(std::exchange(other.committed_, true)) {}

StagedFile::~StagedFile() {
  if (!committed_) ::unlinkat(folder_.get(), temporaryName_.c_str(), 0);
}

void StagedFile::write(std::span<const std::byte> bytes) {
  std::size_t done = 0;
  while (!writeFailed_ && done < bytes.size()) {
    const ssize_t written = ::write(file_.get(), bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      writeFailed_ = true;
      break;
    }
    done += static_cast<std::size_t>(written);
  }
  size_ += static_cast<std::int64_t>(done);
}

bool StagedFile::commit() {
  if (writeFailed_ || ::fsync(file_.get()) != 0) return false;
  if (::renameat(folder_.get(), temporaryName_.c_str(), folder_.get(), targetName_.c_str()) != 0) {
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace installer
