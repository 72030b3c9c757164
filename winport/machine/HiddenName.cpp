#include "winport/machine/HiddenName.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

namespace winport::machine {
namespace {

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

// The process that made `entry` as a hidden name for `name`; nullopt when it is not one.
std::optional<pid_t> writerOf(std::string_view entry, std::string_view name) {
  if (entry.size() < name.size() + 2 || entry[0] != '.' || entry.substr(1, name.size()) != name ||
      entry[name.size() + 1] != '.') {
    return std::nullopt;
  }
  const std::string_view rest = entry.substr(name.size() + 2);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || !decimal<unsigned>(rest.substr(dash + 1))) {
    return std::nullopt;
  }
  const std::optional<pid_t> pid = decimal<pid_t>(rest.substr(0, dash));
  // Process 0 would name the own process group to kill().
  if (!pid || *pid <= 0) return std::nullopt;
  return pid;
}

// Only a process that does not exist is known to have ended; one of another user is refused as
// EPERM and counts as running.
bool hasEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

struct FolderCloser {
  void operator()(DIR* listing) const { ::closedir(listing); }
};

}  // namespace

std::string hiddenNameFor(const std::string& name) {
  static std::atomic<unsigned> counter{0};
  return "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

void removeLeftHiddenNames(int folder, const std::string& name) {
  // A descriptor of its own, as the listing closes it.
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  const std::unique_ptr<DIR, FolderCloser> listing(::fdopendir(listed));
  if (!listing) {
    ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::optional<pid_t> writer = writerOf(entry->d_name, name);
    struct stat status {};
    if (!writer || ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) || !hasEnded(*writer)) {
      continue;
    }
    // Should the entry change between the look and the removal, a link is removed as a link and
    // a folder refuses.
    ::unlinkat(folder, entry->d_name, 0);
  }
}

}  // namespace winport::machine
