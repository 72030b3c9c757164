#pragma once
// One job: the cut from a row's start to its end, read from its input in one block (CutJob.cpp says
// when more) and written to a new file in the output folder in the chosen format, then tagged when
// asked. Works against the engine objects it is given and asks the window for everything else
// through JobHost. Each engine step that fails is skipped and the next runs, except opening the
// input and the MP3 and OGG availability checks, which end the job (JobEnd). This is the one place
// that holds the sequence of engine calls of a job.

#include <QString>
#include <cstdint>

#include "cutter/EngineObjects.h"
#include "cutter/JobHost.h"
#include "cutter/OutputFormat.h"

namespace cutter {

enum class JobReader { AudioFile, RealMedia };

// "wav", "mp3", "ogg" and "wma" as the last three characters, in any case, read with the audio
// file reader; anything else with the RealMedia reader.
JobReader readerFor(const QString& path);

// The output folder text as it stands, the input's file name without its last extension (a name
// without "." is kept whole) and the format's extension.
QString outputPathFor(const QString& folder, const QString& inputPath, OutputFormat format);

enum class JobEnd {
  Finished,  // ran to its end (steps that failed were skipped)
  Skipped,   // the input could not be opened, or the output would have been the input itself
  StopRun,   // the engine refused the MP3 or OGG parameters: the run stops after this job
};

// Runs the job for the input at path with the cut [startMs, endMs).
JobEnd runCutJob(EngineObjects& engine, JobHost& host, const QString& path, std::int32_t startMs,
                 std::int32_t endMs);

}  // namespace cutter
