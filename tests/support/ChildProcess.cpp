/*
 * Forks children for tests. startChild runs a body in the child and leaves with _exit on its
 * result, and waitFor reaps the child, retrying on EINTR. The file size limit is set in the child
 * only, so the test itself never runs under it. killAfterSteps counts one pipe byte per step.
 */
#include "tests/support/ChildProcess.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace tests::support {

namespace {

// This is the exit status of a child whose limit could not be set; the parent turns it into
// nullopt.
constexpr int kLimitNotSet = 255;

template <class Body>
pid_t startChild(Body body) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start a child process");
  // _exit skips atexit handlers and stdio flushing, so the child neither runs the test's cleanup
  // nor writes the parent's buffered output a second time.
  if (child == 0) ::_exit(body());
  return child;
}

// The child's exit status, or -1 when a signal ended it.
int waitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<int> exitStatusUnderFileSizeLimit(std::int64_t limit,
                                                const std::function<int()>& body) {
  const int status = waitFor(startChild([&] {
    // Without this the first write past the limit ends the process instead of failing.
    ::signal(SIGXFSZ, SIG_IGN);
    // The soft and hard limits are both set to limit, so the body cannot raise the limit back.
    const rlimit bound{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    return ::setrlimit(RLIMIT_FSIZE, &bound) == 0 ? body() : kLimitNotSet;
  }));
  if (status == kLimitNotSet) return std::nullopt;
  return status;
}

bool killAfterSteps(int steps, const std::function<void(const std::function<void()>& step)>& body,
                    const std::function<void()>& whileUnreaped) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = startChild([&] {
    ::close(pipeEnds[0]);
    body([&] {
      const char mark = 's';
      while (::write(pipeEnds[1], &mark, 1) < 0 && errno == EINTR) {
      }
    });
    return 0;
  });
  ::close(pipeEnds[1]);
  int seen = 0;
  char mark = 0;
  while (seen < steps) {
    const ssize_t got = ::read(pipeEnds[0], &mark, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the child ended
    ++seen;
  }
  ::close(pipeEnds[0]);
  // The child counts as killed only when all steps were seen. A child that ended first is just
  // reaped.
  const bool killed = seen == steps;
  if (killed) ::kill(child, SIGKILL);
  if (killed && whileUnreaped) {
    // WNOWAIT waits for the end but leaves the child unreaped, so whileUnreaped sees a zombie;
    // waitFor then reaps it.
    siginfo_t ended{};
    while (::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) < 0 &&
           errno == EINTR) {
    }
    whileUnreaped();
  }
  waitFor(child);
  return killed;
}

}  // namespace tests::support
