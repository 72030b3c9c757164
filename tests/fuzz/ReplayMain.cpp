// Replays inputs through a fuzz target without libFuzzer, so the seed corpus runs under the
// sanitizers of any compiler's build: each argument is a file, or a folder whose files are
// replayed in name order. A fault ends the process; otherwise the count of inputs is printed with
// the slowest input's times, which show how far the seeds stay below the limits.
//
// Each input has a time limit, so a seed that became slow fails the replay instead of stretching
// every test run: the input's name is written and the process aborts. The work an input costs is
// limited in processor time (all threads), which a loaded machine hardly changes; a second limit
// in real time catches an input that waits without working.

#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

// Under AddressSanitizer on a machine running about four times as many processes as it has
// cores, the slowest seed took 0.7 s of processor time and 2.6 s of real time (the first input of a
// replay includes the target's one-time setting up): both limits leave room many times over.
constexpr long kProcessorSecondsPerInput = 5;
constexpr long kRealSecondsPerInput = 10;

// The input being replayed, for the signal handler: a plain buffer, as it may only write it out.
char currentInput[4096];

void writeOut(const char* text) {
  // Best effort on the way to abort: a short write loses part of the message, nothing more.
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, std::strlen(text));
}

extern "C" void onTimeLimit(int signal) {
  writeOut(signal == SIGPROF ? "input took more than the processor time limit: "
                             : "input took more than the real time limit: ");
  writeOut(currentInput);
  writeOut("\n");
  std::abort();
}

void setTimer(int timer, long seconds) {
  itimerval value{};
  value.it_value.tv_sec = seconds;
  ::setitimer(timer, &value, nullptr);
}

double secondsOf(clockid_t clock) {
  timespec now{};
  ::clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Cost {
  double processorSeconds = 0;
  double realSeconds = 0;
};

// Both limits run from the watch's start for one input; its end stops them.
class InputWatch {
 public:
  explicit InputWatch(const fs::path& input) {
    std::snprintf(currentInput, sizeof currentInput, "%s", input.c_str());
    setTimer(ITIMER_PROF, kProcessorSecondsPerInput);
    setTimer(ITIMER_REAL, kRealSecondsPerInput);
  }
  ~InputWatch() {
    setTimer(ITIMER_PROF, 0);
    setTimer(ITIMER_REAL, 0);
  }
  InputWatch(const InputWatch&) = delete;
  InputWatch& operator=(const InputWatch&) = delete;

  Cost costSoFar() const {
    return {secondsOf(CLOCK_PROCESS_CPUTIME_ID) - processorStart_,
            secondsOf(CLOCK_MONOTONIC) - realStart_};
  }

 private:
  double processorStart_ = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
  double realStart_ = secondsOf(CLOCK_MONOTONIC);
};

// The input that took the most of one measure.
struct Slowest {
  double seconds = -1;
  std::string input;

  void consider(double taken, const fs::path& path) {
    if (taken <= seconds) return;
    seconds = taken;
    input = path.filename().string();
  }
};

std::vector<fs::path> inputsOf(const fs::path& argument) {
  if (!fs::is_directory(argument)) return {argument};
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(argument)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<Cost> replay(const fs::path& input) {
  std::ifstream in(input, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  const InputWatch watch(input);
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return watch.costSoFar();
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPROF, onTimeLimit);
  std::signal(SIGALRM, onTimeLimit);
  int replayed = 0;
  Slowest processor, real;
  for (int i = 1; i < argc; ++i) {
    for (const auto& input : inputsOf(argv[i])) {
      const std::optional<Cost> cost = replay(input);
      if (!cost) {
        std::fprintf(stderr, "cannot read %s\n", input.c_str());
        return 2;
      }
      processor.consider(cost->processorSeconds, input);
      real.consider(cost->realSeconds, input);
      ++replayed;
    }
  }
  if (replayed == 0) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 2;
  }
  std::printf(
      "%d inputs replayed; the slowest took %.2f s of processor time (%s), %.2f s of "
      "real time (%s)\n",
      replayed, processor.seconds, processor.input.c_str(), real.seconds, real.input.c_str());
  return 0;
}
