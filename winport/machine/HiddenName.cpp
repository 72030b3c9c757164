#include "winport/machine/HiddenName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>

#include "winport/machine/FileHelpers.h"

namespace winport::machine {
namespace {

// What the folder takes where it does not say: the longest name of every common Linux file system.
constexpr std::size_t kUsualNameLimit = 255;
// Stands between a shortened name and the digest of the whole one.
constexpr char kDigestMark = '~';
constexpr std::size_t kDigestDigits = 16;

// FNV-1a over the name's bytes: a cleanup that meets a shortened name needs only to tell the
// names of one folder apart, which 64 bits do.
std::string digestOf(std::string_view name) {
  std::uint64_t digest = 0xcbf29ce484222325u;
  for (const char byte : name) {
    digest = (digest ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
  }
  std::string digits(kDigestDigits, '0');
  for (std::size_t i = kDigestDigits; i-- > 0; digest >>= 4) {
    digits[i] = "0123456789abcdef"[digest & 0xf];
  }
  return digits;
}

// The longest start of `name` within `bytes` that ends where a UTF-8 character ends, so a
// shortened name shows whole characters.
std::string_view wholeCharactersWithin(std::string_view name, std::size_t bytes) {
  if (bytes >= name.size()) return name;
  const auto continues = [&](std::size_t at) {
    return (static_cast<unsigned char>(name[at]) & 0xc0) == 0x80;
  };
  while (bytes > 0 && continues(bytes)) --bytes;
  return name.substr(0, bytes);
}

// A decimal number as std::to_string writes it: digits only, no sign, no leading zero.
template <class Number>
std::optional<Number> decimal(std::string_view text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  if (text.size() > 1 && text.front() == '0') return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// What a hidden name holds for the name it is for: the name itself or its shortened form; nullopt
// when the entry does not end in ".<pid>-<count>" after a leading dot.
std::optional<std::string_view> stemOf(std::string_view entry) {
  if (entry.empty() || entry.front() != '.') return std::nullopt;
  const std::string_view rest = entry.substr(1);
  const std::size_t dash = rest.rfind('-');
  if (dash == std::string_view::npos || !decimal<unsigned>(rest.substr(dash + 1))) {
    return std::nullopt;
  }
  const std::size_t dot = rest.rfind('.', dash);
  if (dot == std::string_view::npos) return std::nullopt;
  const std::optional<pid_t> pid = decimal<pid_t>(rest.substr(dot + 1, dash - dot - 1));
  if (!pid || *pid <= 0) return std::nullopt;
  return rest.substr(0, dot);
}

bool isShortenedFormOf(std::string_view stem, std::string_view name) {
  const std::size_t marked = kDigestDigits + 1;
  if (stem.size() < marked || stem[stem.size() - marked] != kDigestMark) return false;
  const std::string_view prefix = stem.substr(0, stem.size() - marked);
  return name.starts_with(prefix) && stem.substr(stem.size() - kDigestDigits) == digestOf(name);
}

bool sameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A lock on the whole file, which belongs to the open file it is taken through.
bool lockWhole(int file, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return ::fcntl(file, F_OFD_SETLK, &lock) == 0;
}

// Removes the piece under `entry` when it is a regular file that nobody holds a lock on and the
// name still is that file. The read lock taken here keeps a writer that has just made the name
// from locking it until the name is gone; that writer then sees it lost the name and makes another.
void removeIfEnded(int folder, const char* entry) {
  // Never blocks on a FIFO and never follows a link planted under the name.
  const UniqueFd piece(::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  if (!piece || ::fstat(piece.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
      !lockWhole(piece.get(), F_RDLCK)) {
    return;
  }
  struct stat named {};
  if (::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(opened, named)) {
    return;
  }
  ::unlinkat(folder, entry, 0);
}

struct FolderCloser {
  void operator()(DIR* listing) const { ::closedir(listing); }
};

}  // namespace

std::size_t nameLimitOf(int folder) {
  const long limit = ::fpathconf(folder, _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : kUsualNameLimit;
}

std::string hiddenNameFor(const std::string& name, std::size_t nameLimit) {
  static std::atomic<unsigned> counter{0};
  const std::string writer =
      "." + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  if (1 + name.size() + writer.size() <= nameLimit) return "." + name + writer;
  const std::string digest = kDigestMark + digestOf(name);
  const std::size_t fixed = 1 + digest.size() + writer.size();
  const std::size_t room = nameLimit > fixed ? nameLimit - fixed : 0;
  return "." + std::string(wholeCharactersWithin(name, room)) + digest + writer;
}

bool isHiddenNameFor(std::string_view entry, std::string_view name) {
  const std::optional<std::string_view> stem = stemOf(entry);
  return stem && (*stem == name || isShortenedFormOf(*stem, name));
}

WriterLock lockAsWriter(int file) {
  if (lockWhole(file, F_WRLCK)) return WriterLock::Held;
  return errno == EAGAIN || errno == EACCES ? WriterLock::Contended : WriterLock::Refused;
}

void removeLeftHiddenNames(int folder, const std::string& name) {
  // A descriptor of its own, as the listing closes it.
  UniqueFd listed(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!listed) return;
  const std::unique_ptr<DIR, FolderCloser> listing(::fdopendir(listed.get()));
  if (!listing) return;
  listed.release();
  while (const dirent* entry = ::readdir(listing.get())) {
    if (isHiddenNameFor(entry->d_name, name)) removeIfEnded(folder, entry->d_name);
  }
}

}  // namespace winport::machine
