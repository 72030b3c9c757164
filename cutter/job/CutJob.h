#pragma once
// One job: the cut from a row's start to its end, read from its input and written to a new file
// in the output folder in the chosen format, then tagged when asked. Works against the engine
// objects it is given, reads the settings at the steps that use them and asks the window for the
// rest through JobHost. Each engine step that fails is skipped and the next runs, except opening
// the input and the MP3 and OGG availability checks, which end the job (JobEnd). This is the one
// place that holds the sequence of engine calls of a job.

#include <cstdint>

#include <QString>

#include "cutter/job/EngineObjects.h"
#include "cutter/job/JobHost.h"
#include "cutter/job/JobSettings.h"
#include "cutter/job/OutputFormat.h"

namespace cutter {

// The output folder text as it stands, the input's file name without its last extension (a name
// without "." is kept whole) and the format's extension.
QString outputPathFor(const QString& folder, const QString& inputPath, OutputFormat format);

enum class JobEnd {
  Finished,  // ran to its end (steps that failed were skipped)
  Skipped,   // the input could not be opened, or the output would have been the input itself
  StopRun,   // the engine refused the MP3 or OGG parameters: the run stops after this job
};

// The cut goes through one block of this many bytes, read, then written, then read into again
// until the cut is done. A block this size stays warm in the cache and bounds a job's memory
// whatever the cut's length or an input's header claims; a cut that fits is one read and one
// write. (Measured on a 10-minute cut into WAV: blocks of 256 KiB to 1 MiB were the quickest;
// larger ones were slower and held more.)
inline constexpr std::int64_t kCutBlockBytes = std::int64_t{1} << 20;

// Runs the job for the input at path with the cut [startMs, endMs), through a block of
// blockBytes.
JobEnd runCutJob(EngineObjects& engine, const JobSettings& settings, JobHost& host,
                 const QString& path, std::int32_t startMs, std::int32_t endMs,
                 std::int64_t blockBytes = kCutBlockBytes);

}  // namespace cutter
