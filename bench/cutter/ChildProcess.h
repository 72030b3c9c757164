#pragma once
// A command run in a child process of its own, so its peak memory is its own: wall time, processor
// time (user and system, which other load on the machine stretches far less than wall time), peak
// resident memory (the child's maxrss) and whether it exited with status 0.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Command = std::vector<std::string>;

struct ChildRun {
  bool succeeded = false;  // started and exited with status 0
  double seconds = 0;
  double processorSeconds = 0;
  double peakMegabytes = 0;
};

// Runs command (found on PATH) and waits for it. Its standard output goes to onOutput piece by
// piece when one is given, else to the bench's own.
ChildRun runChild(const Command& command,
                  const std::function<void(std::string_view)>& onOutput = {});

// Runs the commands one after another: the wall and processor time of all, the largest peak of
// any, succeeded
// when every one did (the first failure ends the sequence).
ChildRun runChildren(const std::vector<Command>& commands);

// The child's standard output whole; empty when it failed.
std::string outputOf(const Command& command);

}  // namespace bench
