#pragma once
// Counts the steps the cutter skips because they failed (cutter/job/Steps.h) while it lives, each
// one written to standard error: a job that skipped a step did not do all its work, however it
// ended. It turns the steps' logging category on and takes that category's messages; any other
// message goes to the handler that was there before.

namespace bench {

class FailedSteps {
 public:
  FailedSteps();
  ~FailedSteps();
  FailedSteps(const FailedSteps&) = delete;
  FailedSteps& operator=(const FailedSteps&) = delete;

  int count() const;
};

}  // namespace bench
