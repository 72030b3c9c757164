#include "cutter/CutJob.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <optional>

#include "cutter/MilliSecondsToSamples.h"
#include "cutter/TextFormats.h"
#include "winport/ui/PathText.h"

namespace cutter {
namespace {

using engine::SampleBlock;
using winport::com::Status;
using winport::com::succeeded;

QByteArray engineText(const QString& text) {
  return QByteArray::fromStdString(winport::ui::pathBytes(text));
}

template <class Object, class Value>
std::optional<Value> readProperty(Object* object, Status (Object::*getter)(Value*)) {
  Value value{};
  if (object == nullptr || !succeeded((object->*getter)(&value))) return std::nullopt;
  return value;
}

// The input side of a job; the audio-file and RealMedia readers differ only in these calls. The
// engine object is asked for at each call, so one that went away meanwhile is not used.
class JobInput {
 public:
  virtual ~JobInput() = default;
  virtual bool OpenFile(const QByteArray& path) = 0;
  virtual std::optional<std::int32_t> Frequency() = 0;
  virtual std::optional<std::int32_t> Channels() = 0;
  virtual std::optional<std::int32_t> ArrayFrequency() = 0;
  virtual std::optional<std::int64_t> DurationMs() = 0;
  virtual bool Seek(std::int64_t frame) = 0;
  virtual bool Read(std::int64_t frames, SampleBlock& block) = 0;
  virtual void CloseFile() = 0;
};

class CutAudioFile final : public JobInput {
 public:
  explicit CutAudioFile(EngineObjects& engine) : engine_(engine) {}
  bool OpenFile(const QByteArray& path) override {
    auto* FileR = engine_.FileR();
    return FileR != nullptr &&
           succeeded(FileR->OpenFile(path.constData(), engine::DEFAULT, engine::READ));
  }
  std::optional<std::int32_t> Frequency() override {
    return readProperty(engine_.FileR(), &engine::IAudioFile2::get_Frequency);
  }
  std::optional<std::int32_t> Channels() override {
    return readProperty(engine_.FileR(), &engine::IAudioFile2::get_nChannels);
  }
  std::optional<std::int32_t> ArrayFrequency() override {
    return readProperty(engine_.FileR(), &engine::IAudioFile2::get_ArrayFrequency);
  }
  std::optional<std::int64_t> DurationMs() override {
    return readProperty(engine_.FileR(), &engine::IAudioFile2::get_Duration);
  }
  bool Seek(std::int64_t frame) override {
    auto* FileR = engine_.FileR();
    return FileR != nullptr && succeeded(FileR->SeekFile(frame, engine::BEGIN_POS));
  }
  bool Read(std::int64_t frames, SampleBlock& block) override {
    auto* FileR = engine_.FileR();
    return FileR != nullptr && succeeded(FileR->ReadFile(frames, &block));
  }
  void CloseFile() override {
    if (auto* FileR = engine_.FileR()) FileR->CloseFile();
  }

 private:
  EngineObjects& engine_;
};

class CutRealMediaFile final : public JobInput {
 public:
  explicit CutRealMediaFile(EngineObjects& engine) : engine_(engine) {}
  bool OpenFile(const QByteArray& path) override {
    auto* RAFileIn = engine_.RAFileIn();
    return RAFileIn != nullptr && succeeded(RAFileIn->OpenFile(path.constData()));
  }
  std::optional<std::int32_t> Frequency() override {
    return readProperty(engine_.RAFileIn(), &engine::IRMFile::get_audioFrequency);
  }
  std::optional<std::int32_t> Channels() override {
    return readProperty(engine_.RAFileIn(), &engine::IRMFile::get_audioChannels);
  }
  std::optional<std::int32_t> ArrayFrequency() override { return Frequency(); }
  std::optional<std::int64_t> DurationMs() override {
    return readProperty(engine_.RAFileIn(), &engine::IRMFile::get_audioDuration);
  }
  bool Seek(std::int64_t frame) override {
    auto* RAFileIn = engine_.RAFileIn();
    return RAFileIn != nullptr && succeeded(RAFileIn->SeekToSample(frame));
  }
  bool Read(std::int64_t frames, SampleBlock& block) override {
    auto* RAFileIn = engine_.RAFileIn();
    return RAFileIn != nullptr && succeeded(RAFileIn->ReadAudio(frames, &block));
  }
  void CloseFile() override {
    if (auto* RAFileIn = engine_.RAFileIn()) RAFileIn->CloseFile();
  }

 private:
  EngineObjects& engine_;
};

// Whether the availability check answers "available" (-1); a check that fails counts as not
// available.
template <class Check>
bool confirmed(Check&& check) {
  std::int32_t available = engine::kNotAvailable;
  return succeeded(check(&available)) && available == engine::kAvailable;
}

// Sets the writer's output format from the settings; the message to show when the engine refused
// the MP3 or OGG combination. The bit rate is read anew for each call.
std::optional<QString> setOutputFormat(EngineObjects& engine, JobHost& host, std::int32_t frequency,
                                       std::int32_t channels) {
  auto* FileW1 = engine.FileW1();
  switch (host.Format()) {
    case OutputFormat::WAV:
      if (FileW1 != nullptr) FileW1->SetFormatPCM(frequency, channels, host.BitsPerSample());
      return std::nullopt;
    case OutputFormat::MP3: {
      const auto kbps = host.BitRateKbps();
      if (FileW1 == nullptr || !kbps || !confirmed([&](std::int32_t* available) {
            return FileW1->IsFormatMpegAvailable(frequency, *kbps, channels, available);
          })) {
        return QStringLiteral("Uncompatible MP3 parameters");
      }
      if (!host.Vbr()) {
        if (const auto rate = host.BitRateKbps()) FileW1->SetFormatMP3(frequency, *rate, channels);
        return std::nullopt;
      }
      if (auto* MP3Lame = engine.MP3Lame()) {
        MP3Lame->put_VbrCodingMethod(engine::VBR_DEFAULT);
        MP3Lame->put_Frequency(frequency);
        MP3Lame->put_Channels(channels);
        if (const auto rate = host.BitRateKbps()) MP3Lame->put_Bitrate(*rate);
        if (const auto rate = host.BitRateKbps()) MP3Lame->put_VbrBitrate(*rate);
        FileW1->SetFormatMP3Ex(MP3Lame);
      }
      return std::nullopt;
    }
    case OutputFormat::OGG: {
      const auto kbps = host.BitRateKbps();
      if (FileW1 == nullptr || !kbps || !confirmed([&](std::int32_t* available) {
            return FileW1->IsFormatOggVorbisAvailable(frequency, channels, *kbps, 0, 0, available);
          })) {
        return QStringLiteral("Uncompatible OGG parameters");
      }
      if (const auto rate = host.BitRateKbps())
        FileW1->SetFormatOggVorbis(frequency, channels, *rate, 0, 0, -1);
      return std::nullopt;
    }
    case OutputFormat::WMA:
      if (FileW1 != nullptr) FileW1->SetFormatWMA(host.WmaProfile());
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
  return std::filesystem::equivalent(winport::ui::filePath(a), winport::ui::filePath(b), ignored);
}

void setArrayFormat(EngineObjects& engine, JobInput& input) {
  const auto hertz = input.Frequency();
  const auto channels = input.Channels();
  if (auto* FileW1 = engine.FileW1(); FileW1 != nullptr && hertz && channels)
    FileW1->SetFormatArray(*hertz, *channels);
}

// Blocks up to this size are made as large as the cut asks. Only a larger one is held to what the
// input's reported duration leaves: asking for the duration can cost a pass over the whole input
// (an MP3 is measured packet by packet), which a cut of ordinary length need not pay.
constexpr std::int64_t kBlockBytesTakenAsAsked = std::int64_t{1} << 30;

// The block's size in frames for a cut of `frames` frames from `startFrame`: the cut itself or, for
// a cut too large to take as asked, no more than the input's reported duration leaves from the
// start (but at least a second's worth), so a row whose end lies far beyond the file's end costs
// no more memory than the rest of the file.
std::int64_t blockFrames(JobInput& input, std::int64_t frames, std::int64_t startFrame,
                         std::int32_t channels) {
  const std::int64_t cut = std::max<std::int64_t>(frames, 0);
  if (cut <= kBlockBytesTakenAsAsked / std::int64_t{sizeof(std::int16_t)} / channels) return cut;
  const auto durationMs = input.DurationMs();
  const auto hertz = input.ArrayFrequency();
  if (!durationMs || !hertz || *durationMs < 0 || *hertz <= 0) return cut;
  // A duration is whole milliseconds rounded down: the input holds fewer frames than this.
  const std::int64_t framesLeft = (*durationMs + 1) * *hertz / 1000 + 1 - startFrame;
  return std::min(cut, std::max<std::int64_t>(framesLeft, *hertz));
}

// Reads the cut as one block and writes it. The block is left uninitialised, as the reader
// overwrites what it gives: clearing a cut of minutes first costs as much as writing it out. A
// reported duration can fall short of what the input holds (some containers record only an
// estimate): while a read fills the whole of a block smaller than the cut, the block is read and
// written again, so the output holds every frame of the cut the input can give.
void copyCut(EngineObjects& engine, JobInput& input, std::int64_t frames, std::int64_t startFrame) {
  const auto channels = input.Channels();
  if (!channels || *channels <= 0) return;
  const std::int64_t capacity = blockFrames(input, frames, startFrame, *channels);
  if (capacity > static_cast<std::int64_t>(std::numeric_limits<std::size_t>::max() /
                                           sizeof(std::int16_t) / *channels)) {
    return;
  }
  std::unique_ptr<std::int16_t[]> samples;
  try {
    samples = std::make_unique_for_overwrite<std::int16_t[]>(
        static_cast<std::size_t>(capacity * *channels));
  } catch (const std::bad_alloc&) {
    return;
  }
  for (std::int64_t left = frames;;) {
    SampleBlock block{.samples = samples.get(), .capacityFrames = capacity};
    if (!input.Read(left, block)) return;
    if (auto* FileW1 = engine.FileW1()) FileW1->WriteFile(&block);
    left -= block.frames;
    if (left <= 0 || block.frames < capacity) return;
  }
}

// The tag step: the first call that fails ends it.
void WriteAudioInformation(EngineObjects& engine, JobHost& host, const QByteArray& output) {
  auto* info = engine.AudioInformation();
  if (info == nullptr || !succeeded(info->GetAudioInformation(output.constData()))) return;
  if (!succeeded(info->put_infoTitle(host.Title().toUtf8().constData()))) return;
  if (!succeeded(info->put_infoArtist(host.Artist().toUtf8().constData()))) return;
  if (!succeeded(info->put_infoAlbum(host.Album().toUtf8().constData()))) return;
  if (!succeeded(info->put_infoComments(host.Comments().toUtf8().constData()))) return;
  info->SetAudioInformation(output.constData());
}

JobEnd runJob(EngineObjects& engine, JobHost& host, JobInput& input, const QString& path,
              std::int32_t startMs, std::int32_t endMs) {
  const std::int32_t frequency = host.FrequencyHz().value_or(0);
  const std::int32_t channels = host.Channels();
  host.showBusy(QStringLiteral("Cut/Convert ") + FileNameFromPath(path) +
                QStringLiteral(" Please wait..."));
  // Ends the job before any output exists: the reader closed, the window no longer busy.
  const auto endEarly = [&](JobEnd end) {
    input.CloseFile();
    host.showIdle();
    return end;
  };
  const bool opened = input.OpenFile(engineText(path));
  if (const std::optional<QString> refusal = setOutputFormat(engine, host, frequency, channels)) {
    host.showStandardMessage(*refusal);
    return endEarly(JobEnd::StopRun);
  }
  // An input that cannot be opened would still get an empty output file: skip the row instead.
  if (!opened) return endEarly(JobEnd::Skipped);
  const QString output = outputPathFor(host.OutputFolder(), path, host.Format());
  // Writing the output over its own input would destroy the input.
  if (sameFile(output, path)) return endEarly(JobEnd::Skipped);
  const QByteArray outputText = engineText(output);

  setArrayFormat(engine, input);
  std::int64_t startFrame = 0;
  if (const auto hertz = input.Frequency()) {
    startFrame = MilliSecondsToSamplesS(startMs, *hertz);
    if (!input.Seek(startFrame)) startFrame = 0;
  }
  if (auto* FileW1 = engine.FileW1()) FileW1->CreateFile(outputText.constData(), engine::DEFAULT);
  setArrayFormat(engine, input);
  std::int64_t frames = 0;
  if (const auto hertz = input.ArrayFrequency())
    frames = MilliSecondsToSamplesS(std::int64_t{endMs} - startMs, *hertz);
  copyCut(engine, input, frames, startFrame);
  host.serveEventLoop();
  input.CloseFile();
  if (auto* FileW1 = engine.FileW1()) FileW1->CloseFile();
  if (host.WriteTags()) WriteAudioInformation(engine, host, outputText);
  host.showIdle();
  return JobEnd::Finished;
}

}  // namespace

JobReader readerFor(const QString& path) {
  const QString last = path.right(3).toLower();
  for (const char* audio : {"wav", "mp3", "ogg", "wma"})
    if (last == QLatin1String(audio)) return JobReader::AudioFile;
  return JobReader::RealMedia;
}

QString outputPathFor(const QString& folder, const QString& inputPath, OutputFormat format) {
  // The extension is taken off the file name, not the path: a "." in a folder's name is none.
  return folder + RemoveExtension(FileNameFromPath(inputPath)) + QLatin1String(extensionOf(format));
}

JobEnd runCutJob(EngineObjects& engine, JobHost& host, const QString& path, std::int32_t startMs,
                 std::int32_t endMs) {
  CutAudioFile audioFile(engine);
  CutRealMediaFile realMedia(engine);
  JobInput& input = readerFor(path) == JobReader::AudioFile ? static_cast<JobInput&>(audioFile)
                                                            : static_cast<JobInput&>(realMedia);
  return runJob(engine, host, input, path, startMs, endMs);
}

}  // namespace cutter
