#pragma once
// The run behind "Cut": checks that there is work and a place to put it, makes the output folder,
// then runs one job per row of the job list in list order, and reports the end. The run's own
// messages go through the message-box object, created by class id on first use; the settings are
// read through JobSettings and everything else of the window is reached through RunHost.

#include <cstdint>

#include "cutter/job/EngineObjects.h"
#include "cutter/job/JobHost.h"
#include "cutter/job/JobSettings.h"
#include "vendor/msgbox/IMessageBoxObject.h"
#include "winport/com/ComPtr.h"

namespace cutter {

class JobDriver {
 public:
  JobDriver(EngineObjects& engine, const JobSettings& settings, RunHost& host)
      : engine_(engine), settings_(settings), host_(host) {}

  // The click handler of Command3: the whole run, synchronous. Does nothing while a run is
  // active (a job serving the event loop or showing a message). Nothing thrown gets out.
  void Command3_Click() noexcept;

  // A run is active.
  bool running() const { return running_; }

  // For ending the program during a run: the output being written is dropped unfinished, so no
  // partly written file is left under an output's name, and no further job starts.
  void abandon() noexcept;

  // The last job's cut, kept after the run.
  std::int32_t CutStartMs = 0;
  std::int32_t CutEndMs = 0;
  // Set by a job the engine refused the MP3 or OGG parameters for; the run stops after it.
  bool flgConvert = false;

 private:
  void run();
  void showRunMessage(const char* text, std::int32_t style);

  EngineObjects& engine_;
  const JobSettings& settings_;
  RunHost& host_;
  winport::com::ComPtr<msgbox::IMessageBoxObject> MessageBoxObject_;
  bool running_ = false;
  bool abandoned_ = false;
};

}  // namespace cutter
