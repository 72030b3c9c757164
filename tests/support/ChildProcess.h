#pragma once
// Runs part of a test in a child process, to put faults on it that the test itself must not
// suffer: a disk that fills (a limit on the size of the files it writes) or SIGKILL in the middle
// of its work. The child ends with _exit, so nothing of the test runs twice.

#include <cstdint>
#include <functional>
#include <optional>

namespace tests::support {

// Runs `body` in a child process whose files cannot grow past `limit` bytes: a write past it fails
// with EFBIG as it would on a full disk. The child's exit status (body's result, 0..255), -1 when
// it did not exit by itself; nullopt when the limit could not be set.
std::optional<int> exitStatusUnderFileSizeLimit(std::int64_t limit,
                                                const std::function<int()>& body);

// Runs `body` in a child process and kills it with SIGKILL as soon as it has called its `step`
// argument `steps` times; a child that steps fewer times ends by itself. `whileUnreaped`, when
// given, runs once the killed child has ended and before it is reaped: while it is a zombie, whose
// process id still names a process. True when it was killed.
bool killAfterSteps(int steps, const std::function<void(const std::function<void()>& step)>& body,
                    const std::function<void()>& whileUnreaped = {});

}  // namespace tests::support
