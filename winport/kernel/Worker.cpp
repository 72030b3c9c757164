#include "winport/kernel/Worker.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace winport::kernel {
namespace {

// Shared by the waiting thread and the worker; whichever lets go last frees it, so a detached
// worker never signals into freed memory.
struct Completion {
  std::mutex mutex;
  std::condition_variable ended;
  bool hasEnded = false;
};

}  // namespace

WaitResult runOnWorkerThread(std::function<void()> procedure, std::chrono::milliseconds limit) {
  if (!procedure) return WaitResult::NotStarted;
  auto completion = std::make_shared<Completion>();
  std::thread worker;
  try {
    worker = std::thread([completion, procedure = std::move(procedure)] {
      try {
        procedure();
      } catch (...) {
        // Nothing can receive it here; the waiter still learns that the procedure ended.
      }
      const std::lock_guard lock(completion->mutex);
      completion->hasEnded = true;
      completion->ended.notify_all();
    });
  } catch (const std::system_error&) {
    return WaitResult::NotStarted;
  }

  bool ended = false;
  {
    std::unique_lock lock(completion->mutex);
    ended = completion->ended.wait_for(lock, limit, [&] { return completion->hasEnded; });
  }
  if (!ended) {
    worker.detach();
    return WaitResult::TimedOut;
  }
  worker.join();
  return WaitResult::Ended;
}

void endProcess(int exitCode) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  ::_exit(exitCode);
}

}  // namespace winport::kernel
