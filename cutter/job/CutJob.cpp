#include "cutter/job/CutJob.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "cutter/job/JobInput.h"
#include "cutter/job/MilliSecondsToSamples.h"
#include "cutter/job/Steps.h"
#include "cutter/job/TextFormats.h"
#include "winport/text/PathText.h"

namespace cutter {
namespace {

using engine::SampleBlock;
using winport::com::succeeded;

// Whether the availability check answers "available" (-1); a check that fails counts as not
// available.
template <class Check>
bool confirmed(Check&& check) {
  std::int32_t available = engine::kNotAvailable;
  return succeeded(check(&available)) && available == engine::kAvailable;
}

// A bit rate the settings cannot give as a number fails the step that passes it.
std::int32_t bitRateOf(const JobSettings& settings) {
  const auto kbps = settings.BitRateKbps();
  if (!kbps) throw StepFailed("the bit rate is not a number");
  return *kbps;
}

// Sets the writer's output format from the settings; the message to show when the engine refused
// the MP3 or OGG combination. The bit rate is read anew for each call that passes it.
std::optional<QString> setOutputFormat(EngineObjects& engine, const JobSettings& settings,
                                       std::int32_t frequency, std::int32_t channels) {
  switch (settings.Format()) {
    case OutputFormat::WAV:
      runStep([&] {
        succeed(
            existing(engine.FileW1()).SetFormatPCM(frequency, channels, settings.BitsPerSample()));
      });
      return std::nullopt;
    case OutputFormat::MP3: {
      auto* FileW1 = engine.FileW1();
      const auto kbps = settings.BitRateKbps();
      if (FileW1 == nullptr || !kbps || !confirmed([&](std::int32_t* available) {
            return FileW1->IsFormatMpegAvailable(frequency, *kbps, channels, available);
          })) {
        return QStringLiteral("Uncompatible MP3 parameters");
      }
      if (!settings.Vbr()) {
        runStep([&] {
          succeed(existing(engine.FileW1()).SetFormatMP3(frequency, bitRateOf(settings), channels));
        });
        return std::nullopt;
      }
      runStep(
          [&] { succeed(existing(engine.MP3Lame()).put_VbrCodingMethod(engine::VBR_DEFAULT)); });
      runStep([&] { succeed(existing(engine.MP3Lame()).put_Frequency(frequency)); });
      runStep([&] { succeed(existing(engine.MP3Lame()).put_Channels(channels)); });
      runStep([&] { succeed(existing(engine.MP3Lame()).put_Bitrate(bitRateOf(settings))); });
      runStep([&] { succeed(existing(engine.MP3Lame()).put_VbrBitrate(bitRateOf(settings))); });
      runStep(
          [&] { succeed(existing(engine.FileW1()).SetFormatMP3Ex(&existing(engine.MP3Lame()))); });
      return std::nullopt;
    }
    case OutputFormat::OGG: {
      auto* FileW1 = engine.FileW1();
      const auto kbps = settings.BitRateKbps();
      if (FileW1 == nullptr || !kbps || !confirmed([&](std::int32_t* available) {
            return FileW1->IsFormatOggVorbisAvailable(frequency, channels, *kbps, 0, 0, available);
          })) {
        return QStringLiteral("Uncompatible OGG parameters");
      }
      runStep([&] {
        succeed(existing(engine.FileW1())
                    .SetFormatOggVorbis(frequency, channels, bitRateOf(settings), 0, 0, -1));
      });
      return std::nullopt;
    }
    case OutputFormat::WMA:
      runStep([&] { succeed(existing(engine.FileW1()).SetFormatWMA(settings.WmaProfile())); });
      return std::nullopt;
  }
  return std::nullopt;
}

const char* extensionOf(OutputFormat format) {
  switch (format) {
    case OutputFormat::WAV:
      return ".wav";
    case OutputFormat::MP3:
      return ".mp3";
    case OutputFormat::OGG:
      return ".ogg";
    case OutputFormat::WMA:
      return ".wma";
  }
  return "";
}

bool sameFile(const QString& a, const QString& b) {
  std::error_code ignored;
  return std::filesystem::equivalent(winport::text::filePath(a), winport::text::filePath(b),
                                     ignored);
}

void setArrayFormat(EngineObjects& engine, JobInput& input) {
  runStep([&] {
    auto& FileW1 = existing(engine.FileW1());
    const auto hertz = input.Frequency();
    const auto channels = input.Channels();
    if (!hertz || !channels) throw StepFailed("the input's rate or channel count is unknown");
    succeed(FileW1.SetFormatArray(*hertz, *channels));
  });
}

// The block's size in frames: the whole cut when it fits in blockBytes, else as many frames as
// fit. What the input's header claims of its channels decides only how many frames that is, never
// how much memory: a frame larger than the block itself fails the step.
std::int64_t blockFrames(std::int64_t frames, std::int32_t channels, std::int64_t blockBytes) {
  const std::int64_t frameBytes = std::int64_t{sizeof(std::int16_t)} * channels;
  const std::int64_t fitting = blockBytes / frameBytes;
  if (fitting == 0) throw StepFailed("one frame of the input does not fit in the block");
  return std::min(std::max<std::int64_t>(frames, 0), fitting);
}

// Reads the cut and writes it, one block at a time through the same block: each read is followed
// by its write, until the cut is done or the input has no more to give (a read that does not fill
// the block). The block is left uninitialised, as the reader overwrites what it gives.
void copyCut(EngineObjects& engine, JobInput& input, std::int64_t frames, std::int64_t blockBytes) {
  std::int64_t capacity = 0;
  std::unique_ptr<std::int16_t[]> samples;
  if (!runStep([&] {
        const auto channels = input.Channels();
        if (!channels || *channels <= 0) throw StepFailed("the input's channel count is unknown");
        capacity = blockFrames(frames, *channels, blockBytes);
        samples = std::make_unique_for_overwrite<std::int16_t[]>(
            static_cast<std::size_t>(capacity * *channels));
      })) {
    return;
  }
  for (std::int64_t left = frames;;) {
    SampleBlock block{.samples = samples.get(), .capacityFrames = capacity};
    if (!runStep([&] { input.Read(left, block); })) return;
    runStep([&] { succeed(existing(engine.FileW1()).WriteFile(&block)); });
    left -= block.frames;
    if (left <= 0 || block.frames < capacity) return;
  }
}

// The tag step: the first call that fails ends it. It tags only the file this job has just
// written: when the output was not completed, a file under its name is an earlier run's or another
// input's, and this row's tags do not belong in it.
void WriteAudioInformation(EngineObjects& engine, const JobSettings& settings,
                           const QByteArray& output, bool outputWritten) {
  runStep([&] {
    if (!outputWritten) throw StepFailed("the output was not written, so it gets no tags");
    auto& info = existing(engine.AudioInformation());
    succeed(info.GetAudioInformation(output.constData()));
    succeed(info.put_infoTitle(settings.Title().toUtf8().constData()));
    succeed(info.put_infoArtist(settings.Artist().toUtf8().constData()));
    succeed(info.put_infoAlbum(settings.Album().toUtf8().constData()));
    succeed(info.put_infoComments(settings.Comments().toUtf8().constData()));
    succeed(info.SetAudioInformation(output.constData()));
  });
}

JobEnd runJob(EngineObjects& engine, const JobSettings& settings, JobHost& host, JobInput& input,
              const QString& path, std::int32_t startMs, std::int32_t endMs,
              std::int64_t blockBytes) {
  const std::int32_t frequency = settings.FrequencyHz().value_or(0);
  const std::int32_t channels = settings.Channels();
  host.showBusy(QStringLiteral("Cut/Convert ") + FileNameFromPath(path) +
                QStringLiteral(" Please wait..."));
  const auto closeInput = [&] { runStep([&] { input.CloseFile(); }); };
  // Ends the job before any output exists: the reader closed, the window no longer busy.
  const auto endEarly = [&](JobEnd end) {
    closeInput();
    host.showIdle();
    return end;
  };
  const bool opened = runStep([&] { input.OpenFile(engineText(path)); });
  if (const std::optional<QString> refusal =
          setOutputFormat(engine, settings, frequency, channels)) {
    host.showStandardMessage(*refusal);
    return endEarly(JobEnd::StopRun);
  }
  // An input that cannot be opened would still get an empty output file: skip the row instead.
  if (!opened) return endEarly(JobEnd::Skipped);
  const QString output = outputPathFor(settings.OutputFolder(), path, settings.Format());
  // Writing the output over its own input would destroy the input.
  if (sameFile(output, path)) return endEarly(JobEnd::Skipped);
  const QByteArray outputText = engineText(output);

  setArrayFormat(engine, input);
  runStep([&] {
    const auto hertz = input.Frequency();
    if (!hertz) throw StepFailed("the input's rate is unknown");
    input.Seek(MilliSecondsToSamplesS(startMs, *hertz));
  });
  const bool created = runStep([&] {
    succeed(existing(engine.FileW1()).CreateFile(outputText.constData(), engine::DEFAULT));
  });
  setArrayFormat(engine, input);
  std::int64_t frames = 0;
  if (const auto hertz = input.ArrayFrequency())
    frames = MilliSecondsToSamplesS(std::int64_t{endMs} - startMs, *hertz);
  copyCut(engine, input, frames, blockBytes);
  host.serveEventLoop();
  closeInput();
  // Closing succeeds without an output too, so only a created output that closed was written.
  const bool closed = runStep([&] { succeed(existing(engine.FileW1()).CloseFile()); });
  if (settings.WriteTags()) WriteAudioInformation(engine, settings, outputText, created && closed);
  host.showIdle();
  return JobEnd::Finished;
}

}  // namespace

QString outputPathFor(const QString& folder, const QString& inputPath, OutputFormat format) {
  // The extension is taken off the file name, not the path: a "." in a folder's name is none.
  return folder + RemoveExtension(FileNameFromPath(inputPath)) + QLatin1String(extensionOf(format));
}

JobEnd runCutJob(EngineObjects& engine, const JobSettings& settings, JobHost& host,
                 const QString& path, std::int32_t startMs, std::int32_t endMs,
                 std::int64_t blockBytes) {
  const StepInput row(path);
  const std::unique_ptr<JobInput> input = inputFor(engine, path);
  return runJob(engine, settings, host, *input, path, startMs, endMs, blockBytes);
}

}  // namespace cutter
