/*
 * Chooses an AudioReader by the file's lower-cased extension: OGG goes to VorbisReader, plain PCM
 * WAV to PcmWavReader, and other WAV, MP3 and enabled WMA to FfmpegReader with the demuxer its
 * probe must match. RealMedia has its own entry point. Non-regular files are refused first, and
 * each failure leaves a reason in *error when one is given.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/read/AudioReader.h"
#include "engine/read/FfmpegReader.h"
#include "engine/read/PcmWavReader.h"
#include "engine/read/VorbisReader.h"

namespace engine {
namespace {

// Folds case so that ".MP3" matches ".mp3".
std::string lowerCaseExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Turns a concrete reader's pointer into the AudioReader base, so every branch returns one type; a
// null reader stays null.
template <class Reader>
std::unique_ptr<AudioReader> asReader(std::unique_ptr<Reader> reader) {
  return reader;
}

// Devices and pipes are refused: an endless stream would never let a scan or a read finish.
bool isRegularFile(const std::filesystem::path& path, std::string* error) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) return true;
  if (error != nullptr) *error = "not a regular file";
  return false;
}

}  // namespace

std::unique_ptr<AudioReader> openAudioFileReader(const std::filesystem::path& path, bool wmaEnabled,
                                                 std::string* error) {
  if (!isRegularFile(path, error)) return nullptr;
  const std::string extension = lowerCaseExtension(path);
  if (extension == ".ogg") return asReader(VorbisReader::open(path, error));
  if (extension == ".wav") {
    // Plain PCM is read straight from the file; every other WAV goes through FFmpeg.
    if (auto direct = PcmWavReader::open(path)) return asReader(std::move(direct));
    // PcmWavReader::open takes no error string, so any reason reported here comes from FFmpeg.
    return asReader(FfmpegReader::open(path, "wav", error));
  }
  if (extension == ".mp3") return asReader(FfmpegReader::open(path, "mp3", error));
  if (extension == ".wma") {
    if (wmaEnabled) return asReader(FfmpegReader::open(path, "asf", error));
    if (error != nullptr) *error = "WMA is not enabled";
    return nullptr;
  }
  if (error != nullptr) *error = "not a WAV, MP3, OGG or WMA file name";
  return nullptr;
}

std::unique_ptr<AudioReader> openRealMediaReader(const std::filesystem::path& path,
                                                 std::string* error) {
  if (!isRegularFile(path, error)) return nullptr;
  return asReader(FfmpegReader::open(path, "rm", error));
}

// Returns -1 for an unknown count or a non-positive rate. For example, 90,000 frames at 44,100 Hz
// gives 2 x 1000 + 1,800 x 1000 / 44,100 = 2,040 ms.
std::int64_t durationMilliseconds(std::int64_t frames, int sampleRate) {
  if (frames < 0 || sampleRate <= 0) return -1;
  // floor(frames x 1000 / rate), split so that no 64-bit count overflows.
  return frames / sampleRate * 1000 + frames % sampleRate * 1000 / sampleRate;
}

}  // namespace engine
