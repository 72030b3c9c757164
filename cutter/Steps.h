#pragma once
// The cutter's routines skip a failing step and go on with the next. A step is a small callable
// that fails by throwing; an engine call that answers with an error status, or an engine object
// that could not be created, fails the step through the two checks below.

#include <stdexcept>
#include <string>

#include "winport/com/Unknown.h"

namespace cutter {

class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs one step; true when it ended without failing. Nothing it throws goes further.
template <class Step>
bool runStep(Step&& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    return false;
  }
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
