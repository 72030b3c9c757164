#include "tests/support/FuseMount.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "winport/machine/FileHelpers.h"

namespace tests::support {

namespace {

using winport::machine::UniqueFd;

constexpr int kNotStarted = 127;
// A server mounts within moments; this only keeps a broken one from hanging the test.
constexpr int kMountLimitMs = 60'000;

dev_t deviceOf(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_dev : 0;
}

int exitStatusOf(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Some servers report every call they serve; the test reads none of it.
bool discardOutput() {
  const UniqueFd nothing(::open("/dev/null", O_WRONLY | O_CLOEXEC));
  return nothing && ::dup2(nothing.get(), STDOUT_FILENO) >= 0 &&
         ::dup2(nothing.get(), STDERR_FILENO) >= 0;
}

}  // namespace

FuseMount::FuseMount(std::vector<std::string> command, const std::filesystem::path& mountPoint) {
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    unavailable_ = "no usable /dev/fuse";
    return;
  }
  const std::string server = command.front();
  std::vector<char*> argumentPointers;
  for (auto& argument : command) argumentPointers.push_back(argument.data());
  argumentPointers.push_back(nullptr);

  // Opened before the server starts, so no change of the mounts after that goes unseen.
  const UniqueFd mounts(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
  const dev_t unmounted = deviceOf(mountPoint);
  const pid_t parent = ::getpid();
  server_ = ::fork();
  if (server_ == 0) {
    // The server unmounts when told to end, which it is when the test process dies.
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent || !discardOutput()) {
      ::_exit(kNotStarted);
    }
    ::execvp(argumentPointers.front(), argumentPointers.data());
    ::_exit(kNotStarted);
  }
  if (server_ < 0) {
    unavailable_ = "cannot start " + server;
    return;
  }
  const UniqueFd serverEnd(static_cast<int>(::syscall(SYS_pidfd_open, server_, 0)));
  if (!mounts || !serverEnd) {
    unavailable_ = "cannot watch the mounts or " + server;
    stopServer();
    return;
  }
  while (deviceOf(mountPoint) == unmounted) {
    pollfd events[] = {{mounts.get(), POLLPRI, 0}, {serverEnd.get(), POLLIN, 0}};
    const int ready = ::poll(events, 2, kMountLimitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      unavailable_ = server + " did not mount " + mountPoint.string();
      stopServer();
      return;
    }
    if (events[1].revents != 0) {
      const int status = exitStatusOf(server_);
      server_ = -1;
      unavailable_ = status == kNotStarted ? server + " is not installed"
                                           : server + " could not mount " + mountPoint.string() +
                                                 " (exit status " + std::to_string(status) + ")";
      return;
    }
  }
}

FuseMount::~FuseMount() { stopServer(); }

// The server unmounts when it ends on SIGTERM, so the mount is gone once it has ended.
void FuseMount::stopServer() {
  if (server_ <= 0) return;
  ::kill(server_, SIGTERM);
  exitStatusOf(server_);
  server_ = -1;
}

}  // namespace tests::support
