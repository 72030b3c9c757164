/*
 * Builds installer copies and runs them as child processes for the fixture. installerWith appends
 * a built archive to the installer image. run clears the previous logs, spawns the program with a
 * rewritten environment and with stderr sent to a file, and passes on an optional file size limit
 * only for the spawn itself. It then waits on a pidfd, kills the child at killAfter or at the hang
 * limit, reaps it, and reads the logs back into a RunResult.
 */
#include "InstallerRun.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

extern char** environ;

namespace installer::test {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, so a log the program never wrote reads as no
// lines.
std::vector<std::string> lines(const fs::path& path) {
  std::vector<std::string> result;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// This process's environment with the machine's variables set.
std::vector<std::string> environmentWith(
    const std::vector<std::pair<std::string, std::string>>& set) {
  std::vector<std::string> result;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    // Matching on "NAME=" with the '=' included means setting "windir" drops "windir=..." but
    // keeps "windirX=...".
    const bool replaced = std::any_of(set.begin(), set.end(), [&](const auto& pair) {
      return entry.rfind(pair.first + "=", 0) == 0;
    });
    if (!replaced) result.push_back(entry);
  }
  // The replacements are appended last; an empty value is still passed as "NAME=", so the variable
  // is set to empty rather than unset.
  for (const auto& [name, value] : set) result.push_back(name + "=" + value);
  return result;
}

// While it lives, processes started from this one inherit a file size limit and ignore SIGXFSZ,
// so a write past the limit fails as on a full disk; this process's own limit and signal
// disposition come back afterwards.
class InheritedFileSizeLimit {
 public:
  explicit InheritedFileSizeLimit(std::optional<std::uint64_t> limit) : active_(limit.has_value()) {
    if (!active_) return;
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
    // back to the saved value.
    const rlimit lowered{static_cast<rlim_t>(*limit), saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &lowered);
    // An ignored disposition survives exec, so the child gets EFBIG from a write instead of being
    // killed.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~InheritedFileSizeLimit() {
    if (!active_) return;
    std::signal(SIGXFSZ, savedHandler_);
    ::setrlimit(RLIMIT_FSIZE, &saved_);
  }
  // Copying is deleted so the saved limit and handler are restored exactly once.
  InheritedFileSizeLimit(const InheritedFileSizeLimit&) = delete;
  InheritedFileSizeLimit& operator=(const InheritedFileSizeLimit&) = delete;

 private:
  bool active_;
  rlimit saved_{};
  void (*savedHandler_)(int) = SIG_DFL;
};

}  // namespace

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string messageBoxLine(const std::string& title, const std::string& text, int style) {
  return title + "\t" + text + "\t" + std::to_string(style);
}

InstallerRun::InstallerRun() {
  fs::create_directories(systemFolder_);
  fs::create_directories(programFolder_);
}

fs::path InstallerRun::installerWith(const TestArchive& archive, const std::string& name) {
  const std::string image = readFile(INSTALLER_PROGRAM_IMAGE);
  const fs::path program = programFolder_ / name;
  // The archive is built knowing the image's size, so the offsets it records account for the image
  // in front of it.
  writeFile(program, image + build(archive, image.size()));
  fs::permissions(program, fs::perms::owner_all);
  return program;
}

fs::path InstallerRun::deliverable() {
  const fs::path program = programFolder_ / "archive";
  fs::copy_file(INSTALLER_DELIVERABLE, program);
  return program;
}

RunResult InstallerRun::run(const fs::path& program, RunOptions options) {
  const fs::path messageBoxLog = root_ / "messageboxes.log";
  const fs::path journal = root_ / "journal.log";
  const fs::path standardError = root_ / "stderr.log";
  // Without these removals a run's result could hold lines from an earlier run in the same test;
  // stderr needs none because it is opened with O_TRUNC.
  fs::remove(messageBoxLog);
  fs::remove(journal);

  // Under AddressSanitizer an allocation far above the largest chunk ends the program, so a hostile
  // size that made the installer allocate for it fails the test (other builds ignore this).
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  // Whatever ASAN_OPTIONS this process already had is kept in front of the added options.
  const std::string allocationLimit =
      std::string(sanitizerOptions != nullptr ? sanitizerOptions : "") +
      ":max_allocation_size_mb=256:allocator_may_return_null=0";
  auto environment =
      environmentWith({{"ASAN_OPTIONS", allocationLimit},
                       {"windir", windowsFolder_.string()},
                       {"WINPORT_MSGBOX_LOG", options.messageBoxLog ? messageBoxLog.string() : ""},
                       {"WINPORT_REG_JOURNAL", journal.string()},
                       {"QT_QPA_PLATFORM", "offscreen"},
                       {"QT_LOGGING_RULES", options.loggingRules}});
  // These pointers point into environment's strings, so that vector must outlive the posix_spawn
  // call.
  std::vector<char*> environmentPointers;
  for (auto& entry : environment) environmentPointers.push_back(entry.data());
  environmentPointers.push_back(nullptr);
  std::string path = program.string();
  char* arguments[] = {path.data(), nullptr};

  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, standardError.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  RunResult result;
  pid_t child = 0;
  int spawned = 0;
  {
    // The lowered limit exists only inside this block, so the test process itself writes without
    // it once the child has started.
    const InheritedFileSizeLimit limit(options.fileSizeLimit);
    spawned = ::posix_spawn(&child, path.c_str(), &actions, nullptr, arguments,
                            environmentPointers.data());
  }
  ::posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << path;
    // Returns exitCode -1 and empty logs.
    return result;
  }

  // The slowest run (a registration left behind after its 10 s) ends long before this.
  constexpr int kHangLimitMs = 120'000;
  const int childFd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
  pollfd ended{childFd, POLLIN, 0};
  const int waitMs =
      options.killAfter ? static_cast<int>(options.killAfter->count()) : kHangLimitMs;
  // poll returns 0 only on timeout; a pidfd becomes readable when the child ends.
  if (childFd >= 0 && ::poll(&ended, 1, waitMs) == 0) {
    ::kill(child, SIGKILL);
    // A deliberate killAfter is expected, so it is not reported as a failure.
    if (!options.killAfter) ADD_FAILURE() << path << " did not end and was killed";
  }
  if (childFd >= 0) ::close(childFd);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A killed child is not WIFEXITED, so exitCode stays -1.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.messageBoxes = lines(messageBoxLog);
  result.journal = lines(journal);
  result.standardError = readFile(standardError);
  std::cerr << result.standardError;  // sanitizer reports and warnings stay in the test's log
  return result;
}

}  // namespace installer::test
