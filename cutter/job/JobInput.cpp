/*
 * Adapts the two engine readers to JobInput: AudioFileInput works through the reader FileR, and
 * RealMediaInput through RAFileIn, which EngineObjects creates on first use. inputFor chooses one
 * from the path's ending through readerFor. Commands go through succeed and existing, so a missing
 * object or a failing status fails the caller's step. Property reads return nullopt instead, for
 * the caller to test.
 */
#include "cutter/job/JobInput.h"

#include "cutter/job/Steps.h"
#include "winport/text/PathText.h"

namespace cutter {
namespace {

using engine::SampleBlock;
using winport::com::Status;
using winport::com::succeeded;

// Calls the getter through its member pointer on a value-initialised Value. A null object or a
// failing status yields nullopt, never an exception, so a reader that was not created reads as
// unknown.
template <class Object, class Value>
std::optional<Value> readProperty(Object* object, Status (Object::*getter)(Value*)) {
  Value value{};
  if (object == nullptr || !succeeded((object->*getter)(&value))) return std::nullopt;
  return value;
}

class AudioFileInput final : public JobInput {
 public:
  explicit AudioFileInput(EngineObjects& engine) : engine_(engine) {}
  void OpenFile(const QByteArray& path) override {
    succeed(existing(engine_.FileR()).OpenFile(path.constData(), engine::DEFAULT, engine::READ));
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
  void Seek(std::int64_t frame) override {
    succeed(existing(engine_.FileR()).SeekFile(frame, engine::BEGIN_POS));
  }
  void Read(std::int64_t frames, SampleBlock& block) override {
    // Reads at most frames frames into the caller's block. The reader sets block.frames, which
    // copyCut uses to count down the cut and to detect the input's end.
    succeed(existing(engine_.FileR()).ReadFile(frames, &block));
  }
  void CloseFile() override { succeed(existing(engine_.FileR()).CloseFile()); }

 private:
  EngineObjects& engine_;
};

class RealMediaInput final : public JobInput {
 public:
  explicit RealMediaInput(EngineObjects& engine) : engine_(engine) {}
  void OpenFile(const QByteArray& path) override {
    succeed(existing(engine_.RAFileIn()).OpenFile(path.constData()));
  }
  std::optional<std::int32_t> Frequency() override {
    return readProperty(engine_.RAFileIn(), &engine::IRMFile::get_audioFrequency);
  }
  std::optional<std::int32_t> Channels() override {
    return readProperty(engine_.RAFileIn(), &engine::IRMFile::get_audioChannels);
  }
  // The RealMedia reader gives its blocks at the input's own rate.
  std::optional<std::int32_t> ArrayFrequency() override { return Frequency(); }
  std::optional<std::int64_t> DurationMs() override {
    return readProperty(engine_.RAFileIn(), &engine::IRMFile::get_audioDuration);
  }
  void Seek(std::int64_t frame) override {
    succeed(existing(engine_.RAFileIn()).SeekToSample(frame));
  }
  void Read(std::int64_t frames, SampleBlock& block) override {
    succeed(existing(engine_.RAFileIn()).ReadAudio(frames, &block));
  }
  void CloseFile() override { succeed(existing(engine_.RAFileIn()).CloseFile()); }

 private:
  EngineObjects& engine_;
};

}  // namespace

// Only the last three characters count, case folded. "Song.MP3" is AudioFile, while "song.rm",
// "song.flac" or any other ending, even a name shorter than three characters, goes to RealMedia.
JobReader readerFor(const QString& path) {
  const QString last = path.right(3).toLower();
  for (const char* audio : {"wav", "mp3", "ogg", "wma"})
    if (last == QLatin1String(audio)) return JobReader::AudioFile;
  return JobReader::RealMedia;
}

QByteArray engineText(const QString& path) {
  return QByteArray::fromStdString(winport::text::pathBytes(path));
}

// Each input keeps a reference to engine, which must outlive it; no engine object is created or
// opened here.
std::unique_ptr<JobInput> inputFor(EngineObjects& engine, const QString& path) {
  if (readerFor(path) == JobReader::AudioFile) return std::make_unique<AudioFileInput>(engine);
  return std::make_unique<RealMediaInput>(engine);
}

}  // namespace cutter
