#include "engine/Trace.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "winport/com/SystemStatus.h"

namespace engine {

bool engineTraceOn() noexcept {
  const char* value = std::getenv("BRENLOW_ENGINE_TRACE");
  return value != nullptr && *value != '\0';
}

void traceFailure(std::string_view call, winport::com::Status status,
                  std::string_view reason) noexcept {
  if (!engineTraceOn()) return;
  try {
    // Without a reason of the call's own, what the status says: its meaning, else its number.
    std::string said(reason);
    if (said.empty()) said = winport::com::statusMeaning(status);
    if (said.empty()) said = winport::com::statusText(status);
    const std::string line = std::string(call) + ": " + said + "\n";
    // The line goes out in one write where the system allows, so lines of calls on other threads
    // do not mix with it; the trace is best effort and never fails the call.
    std::string_view rest = line;
    while (!rest.empty()) {
      const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
      if (written <= 0) return;
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
  } catch (...) {
    // Out of memory for the line: nothing is traced.
  }
}

winport::com::Status failWithSystemError(std::string& reason, std::string_view text, int error) {
  if (error == 0) return failWith(reason, text);
  reason = std::string(text) + ": " + std::generic_category().message(error);
  return winport::com::statusFromErrno(error);
}

}  // namespace engine
