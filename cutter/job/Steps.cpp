#include "cutter/job/Steps.h"

namespace cutter {

// Info and below are off by default: only a developer who asks sees skipped steps.
Q_LOGGING_CATEGORY(stepLog, "brenlow.cutter.steps", QtWarningMsg)

void logFailedStep(const std::source_location& where, const char* reason) noexcept {
  try {
    qCInfo(stepLog, "step at %s:%u failed: %s", where.file_name(),
           static_cast<unsigned>(where.line()), reason);
  } catch (...) {
    // Logging must never turn a skipped step into a failed routine.
  }
}

}  // namespace cutter
