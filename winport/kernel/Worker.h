#pragma once
// Running a procedure on a worker thread and waiting for it with a time limit, as a program does
// when it calls into a library it does not trust to return.

#include <chrono>
#include <functional>

namespace winport::kernel {

enum class WaitResult { Ended, TimedOut, NotStarted };

// Runs procedure on a new thread and waits at most limit for it. An exception leaving procedure
// ends it (the exception is dropped). After TimedOut the thread is detached and keeps running, so
// procedure must own everything it touches (capture by value or shared_ptr, never a reference to
// the caller's stack), and any library whose code it runs must stay loaded (Library::keepLoaded).
WaitResult runOnWorkerThread(std::function<void()> procedure, std::chrono::milliseconds limit);

// Ends the process with exitCode after flushing stdio, without running static destructors or
// atexit handlers, which would tear down state a still-running worker uses.
[[noreturn]] void endProcess(int exitCode);

}  // namespace winport::kernel
