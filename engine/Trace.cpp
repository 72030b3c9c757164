#include "engine/Trace.h"

#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::string_view meaning(winport::com::Status status) {
  switch (status) {
    case winport::com::kPointer:
      return "a pointer argument is null";
    case winport::com::kInvalidArgument:
      return "an argument is out of range";
    case winport::com::kOutOfMemory:
      return "out of memory";
    default:
      return "failed";
  }
}

}  // namespace

bool engineTraceOn() noexcept {
  const char* value = std::getenv("BRENLOW_ENGINE_TRACE");
  return value != nullptr && *value != '\0';
}

void traceFailure(std::string_view call, winport::com::Status status,
                  std::string_view reason) noexcept {
  if (!engineTraceOn()) return;
  try {
    std::string line(call);
    line.append(": ").append(reason.empty() ? meaning(status) : reason).append("\n");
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

}  // namespace engine
