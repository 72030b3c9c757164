/*
 * Runs the job list's Add Files once inside this process and measures it. Qt is set to offscreen,
 * the dialog answers file is named, and the engine's reader and writer are created. A shown report
 * list is then given a job list, and the call to Command1_Click plus the events it queues are
 * timed. Finally the rows whose duration column matches the expected milliseconds are counted.
 */
#include "bench/cutter/AddFilesRun.h"

#include <chrono>
#include <ctime>

#include <QApplication>

#include "cutter/CutterForms.h"
#include "cutter/JobList.h"
#include "cutter/job/EngineObjects.h"
#include "winport/ui/StandardControls.h"

namespace bench {

std::optional<AddedRows> runAddFiles(int argc, char** argv, const char* answersFile,
                                     int expectedMilliseconds) {
  // A platform the caller already set is kept; the answers variable is set before any dialog can
  // open.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("WINPORT_DIALOG_ANSWERS", answersFile);
  QApplication application(argc, argv);
  cutter::EngineObjects engine;
  if (!engine.createReaderAndWriter()) return std::nullopt;
  winport::ui::ReportList listView;
  listView.resize(621, 117);  // its place on the main window
  listView.show();
  cutter::JobList jobs(listView, engine, cutter::rowIcon(), nullptr);
  // Show and layout events are drained before the clock starts, so the timing holds only the
  // click.
  QApplication::processEvents();

  const auto start = std::chrono::steady_clock::now();
  const std::clock_t processorStart = std::clock();
  jobs.Command1_Click();
  QApplication::processEvents();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const double processorSeconds =
      static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;

  AddedRows added{elapsed.count(), processorSeconds, jobs.rowCount(), 0};
  const QString expected = QString::number(expectedMilliseconds);
  for (int row = 0; row < jobs.rowCount(); ++row)
    if (jobs.text(row, cutter::JobColumn::DurationMs) == expected) ++added.rowsWithDuration;
  return added;
}

}  // namespace bench
