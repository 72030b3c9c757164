#pragma once
// The cutter's routines skip a failing step and go on with the next. A step is a small callable
// that fails by throwing; an engine call that answers with an error status, or an engine object
// that could not be created, fails the step through the two checks below.
//
// The user sees nothing of a skipped step. A developer can: each one is logged, with where it
// failed, the input file it was about and why, under the logging category "brenlow.cutter.steps",
// which is off unless turned on (QT_LOGGING_RULES="brenlow.cutter.steps=true").

#include <stdexcept>
#include <string>

#include <QLoggingCategory>
#include <QString>

#include "winport/com/SystemStatus.h"
#include "winport/com/Unknown.h"

namespace cutter {

Q_DECLARE_LOGGING_CATEGORY(stepLog)

class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a step was started: the file and line of its runStep call. The compiler fills them in at
// the call through these builtins, which every compiler the tree is built with has
// (std::source_location is missing from clang before 15 with this C++ library).
struct StepPlace {
  const char* file;
  unsigned line;

  static constexpr StepPlace here(const char* file = __builtin_FILE(),
                                  unsigned line = __builtin_LINE()) noexcept {
    return {file, line};
  }
};

// Names the input file that the steps started on this thread are about, while it lives: the log
// line of a step skipped meanwhile names it. Scopes nest; the innermost one names the input.
class StepInput {
 public:
  explicit StepInput(QString path) noexcept;
  ~StepInput();
  StepInput(const StepInput&) = delete;
  StepInput& operator=(const StepInput&) = delete;

 private:
  QString path_;
  const QString* outer_;
};

// Logs that the step started at `where` failed for `reason`, naming the current input; never
// throws.
void logFailedStep(StepPlace where, const char* reason) noexcept;

// Runs one step; true when it ended without failing. Nothing it throws goes further.
template <class Step>
bool runStep(Step&& step, StepPlace where = StepPlace::here()) noexcept {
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

// Fails the step unless the engine call succeeded, saying what the status says: a full disk as
// "engine call failed: No space left on device (0x80070070)".
inline void succeed(winport::com::Status status) {
  if (!winport::com::succeeded(status))
    throw StepFailed("engine call failed: " + winport::com::statusText(status));
}

// Fails the step when the engine object does not exist.
template <class Object>
Object& existing(Object* object) {
  if (object == nullptr) throw StepFailed("the engine object could not be created");
  return *object;
}

}  // namespace cutter
