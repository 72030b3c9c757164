#include "cutter/job/JobDriver.h"

#include <filesystem>
#include <optional>

#include "cutter/job/CutJob.h"
#include "cutter/job/Steps.h"
#include "winport/com/ObjectCreation.h"
#include "winport/text/PathText.h"

namespace cutter {
namespace {

constexpr std::int32_t kOkButtonWithStopIcon = 16;
constexpr std::int32_t kOkButton = 0;

// An existing regular file, symbolic links followed; the name is taken literally.
bool isExistingFile(const QString& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(winport::text::filePath(path), ignored);
}

// One level, any failure (such as an existing folder) ignored.
void CreateOutputFolder(const QString& folder) {
  std::error_code ignored;
  std::filesystem::create_directory(winport::text::filePath(folder), ignored);
}

std::optional<std::int32_t> milliseconds(const QString& column) {
  bool ok = false;
  const int value = column.trimmed().toInt(&ok);
  return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

}  // namespace

void JobDriver::Command3_Click() noexcept {
  if (running_) return;
  running_ = true;
  abandoned_ = false;
  // A run that cannot go on (no memory for a text) simply ends.
  runStep([&] { run(); });
  running_ = false;
}

void JobDriver::abandon() noexcept {
  if (!running_) return;
  abandoned_ = true;
  engine_.abandonOutput();
}

void JobDriver::run() {
  if (host_.RowCount() == 0) {
    showRunMessage("Please add files first", kOkButtonWithStopIcon);
    return;
  }
  const std::optional<RunRow> first = host_.Row(1);
  if (!first || !isExistingFile(first->path)) {
    showRunMessage("Input audio file does not exists", kOkButtonWithStopIcon);
    return;
  }
  const QString folder = settings_.OutputFolder();
  if (folder.isEmpty()) {
    showRunMessage("Please Select Output folder", kOkButtonWithStopIcon);
    return;
  }
  CreateOutputFolder(folder);

  flgConvert = false;
  const int rows = host_.RowCount();
  for (int position = 1; position <= rows && !abandoned_; ++position) {
    // A row deleted meanwhile, or one whose cut is not in numbers, gets no job.
    const std::optional<RunRow> row = host_.Row(position);
    if (!row) continue;
    const auto start = milliseconds(row->startMs);
    const auto end = milliseconds(row->endMs);
    if (!start || !end) continue;
    CutStartMs = *start;
    CutEndMs = *end;
    if (runCutJob(engine_, settings_, host_, row->path, CutStartMs, CutEndMs) == JobEnd::StopRun)
      flgConvert = true;
    if (flgConvert) break;
  }
  if (!abandoned_) showRunMessage("Conversion is completed", kOkButton);
}

void JobDriver::showRunMessage(const char* text, std::int32_t style) {
  if (!MessageBoxObject_) {
    winport::com::createInstance(msgbox::kClsidMessageBoxObject, msgbox::kIidMessageBoxObject,
                                 MessageBoxObject_);
  }
  if (MessageBoxObject_) MessageBoxObject_->Show(text, style, " ", 0, nullptr, nullptr);
}

}  // namespace cutter
