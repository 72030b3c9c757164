#pragma once
// The input side of a job: an input file opened with the engine's reader for its kind. The job
// reads the cut through it, and the job list measures a new row's duration with it, so both
// choose and drive the reader the same way.

#include <cstdint>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

#include "cutter/job/EngineObjects.h"

namespace cutter {

enum class JobReader { AudioFile, RealMedia };

// "wav", "mp3", "ogg" and "wma" as the last three characters, in any case, read with the audio
// file reader; anything else with the RealMedia reader.
JobReader readerFor(const QString& path);

// A file name as the engine takes it: its bytes, whatever they are.
QByteArray engineText(const QString& path);

// The audio-file and RealMedia readers differ only in these calls. The engine object is asked for
// at each call, so one that went away meanwhile is not used. The four actions are steps: they fail
// by throwing StepFailed (Steps.h), for runStep to skip; a property the reader cannot give is
// nullopt.
class JobInput {
 public:
  virtual ~JobInput() = default;
  virtual void OpenFile(const QByteArray& path) = 0;
  virtual std::optional<std::int32_t> Frequency() = 0;
  virtual std::optional<std::int32_t> Channels() = 0;
  virtual std::optional<std::int32_t> ArrayFrequency() = 0;  // the rate of the blocks read
  virtual std::optional<std::int64_t> DurationMs() = 0;
  virtual void Seek(std::int64_t frame) = 0;
  virtual void Read(std::int64_t frames, engine::SampleBlock& block) = 0;
  virtual void CloseFile() = 0;
};

// The input for a file of `path`'s kind (readerFor) over the engine's objects.
std::unique_ptr<JobInput> inputFor(EngineObjects& engine, const QString& path);

}  // namespace cutter
