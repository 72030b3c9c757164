#pragma once
// What a job and a run of jobs ask of the window that starts them, besides the settings
// (JobSettings.h): the busy state, a standard message, the event-loop service and the rows.

#include <optional>

#include <QString>

namespace cutter {

// One job's part.
class JobHost {
 public:
  // Hourglass pointer and the status line's text; showIdle() restores the pointer and empties it.
  virtual void showBusy(const QString& statusText) = 0;
  virtual void showIdle() = 0;
  // A standard box with an OK button and no icon, titled with the program's title.
  virtual void showStandardMessage(const QString& text) = 0;
  // Handles the window messages pending now, then returns.
  virtual void serveEventLoop() = 0;

 protected:
  ~JobHost() = default;
};

// One row of the job list as the run reads it: the input path and the cut's hidden millisecond
// columns, as text.
struct RunRow {
  QString path;
  QString startMs;
  QString endMs;
};

// The whole run's part: the job list besides what each job asks.
class RunHost : public JobHost {
 public:
  virtual int RowCount() = 0;
  // The row at position (1 = first) now, or nullopt when there is none there any more.
  virtual std::optional<RunRow> Row(int position) = 0;

 protected:
  ~RunHost() = default;
};

}  // namespace cutter
