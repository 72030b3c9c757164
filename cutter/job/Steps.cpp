#include "cutter/job/Steps.h"

namespace cutter {
namespace {

// The path of the innermost StepInput of each thread: a folder scan's steps and a run's steps each
// name their own file, whichever threads they run on.
thread_local const QString* innermostInput = nullptr;

}  // namespace

// Info and below are off by default: only a developer who asks sees skipped steps.
Q_LOGGING_CATEGORY(stepLog, "brenlow.cutter.steps", QtWarningMsg)

StepInput::StepInput(QString path) noexcept : path_(std::move(path)), outer_(innermostInput) {
  innermostInput = &path_;
}

StepInput::~StepInput() { innermostInput = outer_; }

void logFailedStep(StepPlace where, const char* reason) noexcept {
  try {
    if (!stepLog().isInfoEnabled()) return;
    const QByteArray input =
        innermostInput != nullptr ? " for \"" + innermostInput->toUtf8() + '"' : QByteArray();
    qCInfo(stepLog, "step at %s:%u failed%s: %s", where.file, where.line, input.constData(),
           reason);
  } catch (...) {
    // Logging must never turn a skipped step into a failed routine.
  }
}

}  // namespace cutter
