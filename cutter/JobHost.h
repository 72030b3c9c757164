#pragma once
// What a job and a run of jobs ask of the window that starts them. Each value is read at the step
// that uses it, so a change made while a job serves the event loop counts from then on.

#include <QString>
#include <cstdint>
#include <optional>

#include "cutter/OutputFormat.h"

namespace cutter {

// One job's part: the output settings, the tag texts, the busy state, the availability messages
// and the event-loop service.
class JobHost {
 public:
  virtual OutputFormat Format() = 0;
  virtual std::optional<std::int32_t> FrequencyHz() = 0;  // nullopt: the text is not a number
  virtual std::int32_t Channels() = 0;
  virtual std::int32_t BitsPerSample() = 0;
  virtual std::optional<std::int32_t> BitRateKbps() = 0;  // nullopt: the text is not a number
  virtual bool Vbr() = 0;
  virtual std::int32_t WmaProfile() = 0;
  virtual QString OutputFolder() = 0;
  virtual bool WriteTags() = 0;
  virtual QString Title() = 0;
  virtual QString Artist() = 0;
  virtual QString Album() = 0;
  virtual QString Comments() = 0;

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
