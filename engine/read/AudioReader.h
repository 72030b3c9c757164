#pragma once
// Reading an audio input as interleaved signed 16-bit sample frames at its own rate and channel
// count, with sample-exact positions: frame n is the n-th frame a full decode of the file from its
// beginning produces, whatever way a seek reaches it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioReader {
 public:
  AudioReader() = default;
  virtual ~AudioReader() = default;
  AudioReader(const AudioReader&) = delete;
  AudioReader& operator=(const AudioReader&) = delete;

  virtual int sampleRate() const = 0;
  virtual int channels() const = 0;
  // The number of frames: exact where the format records it or a scan can count it cheaply,
  // otherwise the container's own figure; -1 when not known.
  virtual std::int64_t frameCount() = 0;
  // The next read starts at `frame`; a frame past the end leaves nothing to read. False for a
  // negative frame or when the input can no longer be read.
  virtual bool seek(std::int64_t frame) = 0;
  // Writes up to `frames` frames into `interleaved` (room for frames x channels() samples) and
  // returns how many it wrote: fewer only at the end of the input or where it is damaged.
  virtual std::int64_t read(std::int16_t* interleaved, std::int64_t frames) = 0;
};

// ".wav", ".mp3", ".ogg" or ".wma" (any letter case) whose content is that format. WMA is refused
// unless wmaEnabled. Null with a reason in *error (when given) on any failure.
std::unique_ptr<AudioReader> openAudioFileReader(const std::filesystem::path& path, bool wmaEnabled,
                                                 std::string* error = nullptr);

// Anything FFmpeg's RealMedia demuxer reads, whatever the file's name.
std::unique_ptr<AudioReader> openRealMediaReader(const std::filesystem::path& path,
                                                 std::string* error = nullptr);

// Whole milliseconds of `frames` at `sampleRate`, rounded down; -1 when either is unknown.
std::int64_t durationMilliseconds(std::int64_t frames, int sampleRate);

}  // namespace engine
