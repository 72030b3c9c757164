#include <unistd.h>

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "winport/kernel/Worker.h"

namespace winport::kernel {
namespace {

using namespace std::chrono_literals;

TEST(Worker, WaitsForAProcedureThatEnds) {
  int result = 0;
  EXPECT_EQ(runOnWorkerThread([&result] { result = 7; }, 60s), WaitResult::Ended);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(runOnWorkerThread([] { throw std::runtime_error("dropped"); }, 60s), WaitResult::Ended);
  EXPECT_EQ(runOnWorkerThread({}, 60s), WaitResult::NotStarted);
}

// In a child process: the worker outlives its limit, the program goes on and ends on its own
// terms. Had ending waited for the worker, the worker's own exit code would show instead.
TEST(WorkerDeathTest, TimedOutWorkerKeepsRunningWhileTheProgramEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr int kWorkerExitCode = 3;
  EXPECT_EXIT(
      {
        const auto start = std::chrono::steady_clock::now();
        const WaitResult result = runOnWorkerThread(
            [] {
              std::this_thread::sleep_for(20s);
              ::_exit(kWorkerExitCode);
            },
            200ms);
        const auto waited = std::chrono::steady_clock::now() - start;
        const bool goesOn = runOnWorkerThread([] {}, 60s) == WaitResult::Ended;
        // A generous margin: loaded test machines are slow, and the point is "not 20 s".
        endProcess(result == WaitResult::TimedOut && waited < 10s && goesOn ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace winport::kernel
