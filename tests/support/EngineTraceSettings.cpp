/*
 * Runs engine calls with BRENLOW_ENGINE_TRACE set through ScopedEnvironment and standard error
 * captured in a file through CapturedStandardError. The variable is set before capture starts, and
 * text() ends the capture before the variable's scope ends.
 */
#include "tests/support/EngineTraceSettings.h"

#include <unistd.h>

#include <limits>
#include <optional>

#include "tests/support/CapturedStandardError.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedEnvironment.h"
#include "winport/com/SystemStatus.h"

namespace tests::support {

std::array<std::string, 3> standardErrorUnderEachTraceSetting(const std::filesystem::path& scratch,
                                                              const std::function<void()>& calls) {
  // Entry 0 sets "1", entry 1 sets an empty value, and nullopt leaves the variable unset. Each
  // pass reopens the scratch file with truncation, so one pass's output never reaches the next.
  const std::optional<std::string> settings[] = {"1", "", std::nullopt};
  std::array<std::string, 3> written;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const ScopedEnvironment trace("BRENLOW_ENGINE_TRACE", settings[i]);
    CapturedStandardError standardError(scratch);
    calls();
    written[i] = standardError.text();
  }
  return written;
}

std::optional<std::string> traceAndStatusOf(const std::filesystem::path& scratch,
                                            std::optional<std::int64_t> fileSizeLimit,
                                            const std::function<winport::com::Status()>& calls) {
  const ScopedEnvironment trace("BRENLOW_ENGINE_TRACE", "1");
  CapturedStandardError standardError(scratch);
  const std::optional<int> exitStatus = exitStatusUnderFileSizeLimit(
      fileSizeLimit.value_or(std::numeric_limits<std::int64_t>::max()), [&] {
        // The child writes the status line with write(2), so a write stopped by the file size
        // limit is seen: a short or failed write makes the child exit with 1.
        const std::string line = "status: " + winport::com::statusText(calls()) + "\n";
        const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
        return written == static_cast<ssize_t>(line.size()) ? 0 : 1;
      });
  std::string written = standardError.text();
  if (!exitStatus) return std::nullopt;
  // A non-zero exit is appended so that the test's comparison shows it.
  if (*exitStatus != 0)
    written += "(the child process ended with " + std::to_string(*exitStatus) + ")";
  return written;
}

}  // namespace tests::support
