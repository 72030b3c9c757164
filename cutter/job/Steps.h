#pragma once
// The cutter's routines skip a failing step and go on with the next. A step is a small callable
// that fails by throwing; an engine call that answers with an error status, or an engine object
// that could not be created, fails the step through the two checks below.
//
// The user sees nothing of a skipped step. A developer can: each one is logged, with where it
// failed and why, under the logging category "brenlow.cutter.steps", which is off unless turned on
// (QT_LOGGING_RULES="brenlow.cutter.steps=true").

#include <source_location>
#include <stdexcept>
#include <string>

#include <QLoggingCategory>

#include "winport/com/Unknown.h"

namespace cutter {

Q_DECLARE_LOGGING_CATEGORY(stepLog)

class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Logs that the step started at `where` failed for `reason`; never throws.
void logFailedStep(const std::source_location& where, const char* reason) noexcept;

// Runs one step; true when it ended without failing. Nothing it throws goes further.
template <class Step>
bool runStep(Step&& step, std::source_location where = std::source_location::current()) noexcept {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    logFailedStep(where, error.what());
  } catch (...) {
    logFailedStep(where, "an exception that is no std::exception");
  }
  return false;
}

// Fails the step unless the engine call succeeded.
inline void succeed(winport::com::Status status) {
  if (!winport::com::succeeded(status))
    throw StepFailed("engine call failed with status " + std::to_string(status));
}

// Fails the step when the engine object does not exist.
template <class Object>
Object& existing(Object* object) {
  if (object == nullptr) throw StepFailed("the engine object could not be created");
  return *object;
}

}  // namespace cutter
