#pragma once
// Writing audio files: WAV (8-bit unsigned or 16-bit signed PCM), MP3 (constant or variable bit
// rate), OGG Vorbis and WMA. Callers hand over interleaved signed 16-bit samples in the "array"
// format; the writer converts rate and channels to the output format on the way.
//
// A writer streams into a file without a name in the target's folder and gives it the target's
// name only when close() has finalised it (RIFF sizes, LAME tag, Ogg end of stream, ASF header and
// index) and flushed it to the disk. A writer destroyed without a successful close() drops the
// file, so an unfinished output never appears under any name, not even after a crash midway.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class WmaLibrary;

enum class OutputKind { None, Pcm, Mp3Cbr, Mp3Vbr, Ogg, Wma };

struct OutputFormat {
  OutputKind kind = OutputKind::None;
  int sampleRate = 0;      // Hz
  int channels = 0;        // 1 or 2
  int bitsPerSample = 16;  // Pcm: 8 (unsigned) or 16 (signed)
  int kbps = 0;            // Mp3Cbr, Ogg (nominal), Wma (the profile's rate)
  int vbrMaxKbps = 0;      // Mp3Vbr: highest bit rate LAME's default VBR mode may use
  int wmaProfile = 0;      // Wma: profile number 1..wmaProfileCount
};

// What write() receives: interleaved signed 16-bit samples at this rate and channel count.
struct ArrayFormat {
  int sampleRate = 0;
  int channels = 0;
};

// Legal MPEG audio layer III combinations (MPEG-1, 2 and 2.5 rates and their bit-rate tables),
// channels 1 or 2. Argument order as the engine's callers pass it.
bool isMpegFormatAvailable(int sampleRate, int kbps, int channels);

// True exactly when libvorbis accepts a managed setup with kbps as the nominal rate (no minimum or
// maximum); the Ogg writer uses the very same setup, so an available format always encodes.
bool isOggVorbisFormatAvailable(int sampleRate, int channels, int kbps);

// Whether the format can be written at all (a Pcm, Mp3 or Ogg format checked as above; a Wma
// format needs its profile fields filled by wmaOutputFormat()).
bool isOutputFormatValid(const OutputFormat& format);

// The format of WMA profile `profile` as the loaded WMA library defines it; kind None when the
// number is outside 1..library.profileCount().
OutputFormat wmaOutputFormat(const WmaLibrary& library, int profile);

// A short plain description, unique per WMA profile: "WMA 128 kbps, 44 kHz, stereo",
// "MP3 128 kbps, 44 kHz, stereo", "MP3 VBR up to 192 kbps, 48 kHz, mono",
// "OGG Vorbis 128 kbps, 44 kHz, stereo", "PCM 16 bit, 22 kHz, mono"; empty for None.
std::string formatString(const OutputFormat& format);

// Why an output could not be created.
struct WriteFailure {
  std::string reason;   // in words, with the system's text of its error where there is one
  int systemError = 0;  // the errno with which the system refused (ENOSPC...), 0 when it did not
};

// The failure of `what`, which the system refused with `error` (0: it did not refuse).
WriteFailure systemFailure(std::string what, int error);

class AudioWriter {
 public:
  virtual ~AudioWriter() = default;
  AudioWriter() = default;
  AudioWriter(const AudioWriter&) = delete;
  AudioWriter& operator=(const AudioWriter&) = delete;

  // Appends `frames` frames of interleaved samples in the writer's array format. False once the
  // output failed; the writer then only accepts its destruction.
  virtual bool write(const std::int16_t* interleaved, std::int64_t frames) = 0;
  // Flushes the codec, finalises the file and moves it to its target name. False on any failure,
  // in which case nothing is left under the target name.
  virtual bool close() = 0;
  // After write() or close() failed: the errno with which the system refused a write, the flush
  // to the disk or the naming (ENOSPC on a full disk, say); 0 when the codec or the format failed.
  virtual int systemError() const = 0;
};

// Starts writing `target` in `format`, fed in `array`. A Wma format needs `wma` (kept loaded by the
// writer for its lifetime); other formats ignore it. Returns null, saying why in *failure (when
// given), if the format is invalid or the file cannot be created.
std::unique_ptr<AudioWriter> createWriter(const std::filesystem::path& target,
                                          const OutputFormat& format, const ArrayFormat& array,
                                          std::shared_ptr<const WmaLibrary> wma,
                                          WriteFailure* failure = nullptr);

}  // namespace engine
