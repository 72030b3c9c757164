/*
 * Starts a command with posix_spawnp and, when asked, captures its standard output through a pipe.
 * It then reaps the child with wait4, which also returns the child's resource usage; wall time
 * spans from spawn to reap. runChildren runs a sequence through runChild, summing processor time
 * and keeping the largest peak. outputOf gathers the pieces runChild hands over.
 */
#include "bench/cutter/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>

#include "winport/machine/FileHelpers.h"

extern char** environ;

namespace bench {
namespace {

// Owns the spawn file actions, so every early return destroys them.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

double seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

ChildRun runChild(const Command& command, const std::function<void(std::string_view)>& onOutput) {
  std::vector<char*> argv;
  // posix_spawnp takes char*; the strings stay alive because the caller holds command for the
  // whole call.
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  std::array<int, 2> ends{-1, -1};
  // O_CLOEXEC keeps both pipe ends out of the child; the dup2 action gives the child's stdout its
  // own copy, which survives exec.
  if (onOutput && ::pipe2(ends.data(), O_CLOEXEC) != 0) return {};
  winport::machine::UniqueFd readEnd(ends[0]);
  winport::machine::UniqueFd writeEnd(ends[1]);
  SpawnActions actions;
  if (onOutput) posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environ) != 0) return {};
  // The parent's write end must close here, or read never sees end of file and the loop never
  // ends.
  writeEnd.reset();
  if (onOutput) {
    std::array<char, 1 << 16> buffer{};
    for (;;) {
      const ssize_t got = ::read(readEnd.get(), buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      // Zero means the child closed its stdout; a read error other than EINTR also ends capture.
      if (got <= 0) break;
      onOutput(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
  }
  int status = 0;
  rusage usage{};
  pid_t waited = 0;
  do {
    waited = wait4(child, &status, 0, &usage);
  } while (waited < 0 && errno == EINTR);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  ChildRun run;
  run.succeeded = waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.seconds = elapsed.count();
  run.processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  // ru_maxrss is taken as kilobytes: 204800 gives 200 MB.
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return run;
}

ChildRun runChildren(const std::vector<Command>& commands) {
  // succeeded starts true, so an empty list succeeds with zero times.
  ChildRun all{true, 0, 0, 0};
  const auto start = std::chrono::steady_clock::now();
  for (const Command& command : commands) {
    const ChildRun run = runChild(command);
    all.processorSeconds += run.processorSeconds;
    // The children run one after another, so the peak is the largest single one, not a sum.
    all.peakMegabytes = std::max(all.peakMegabytes, run.peakMegabytes);
    if (!run.succeeded) {
      all.succeeded = false;
      break;
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  all.seconds = elapsed.count();
  return all;
}

std::string outputOf(const Command& command) {
  std::string output;
  const ChildRun run = runChild(command, [&](std::string_view piece) { output += piece; });
  // Output from a failed run is dropped.
  return run.succeeded ? output : std::string();
}

}  // namespace bench
