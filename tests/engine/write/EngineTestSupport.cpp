/*
 * Helpers for the engine tests that run external tools through a shell. ffmpeg makes fixtures and
 * decodes, ffprobe reads stream facts and tags, and sox counts Ogg frames. run collects a
 * command's standard output, and quoted wraps a path so the shell takes it as one word. The
 * parsers turn ffprobe's key=value lines into StreamInfo fields or a map of lowercase tag names.
 * sine builds interleaved test tones.
 */
#include "tests/engine/write/EngineTestSupport.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace engine::testsupport {

std::string run(const std::string& command, int* status) {
  // The deleter closes the pipe and stores the exit code through status, or -1 if the command did
  // not exit normally, for example after a signal.
  struct PipeCloser {
    int* status;
    void operator()(std::FILE* pipe) const {
      const int result = pclose(pipe);
      if (status != nullptr) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    }
  };
  std::string output;
  {
    std::unique_ptr<std::FILE, PipeCloser> pipe(popen(command.c_str(), "r"), PipeCloser{status});
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::array<char, 1 << 16> buffer;
    std::size_t got = 0;
    // Output is read in 64 KiB chunks until the end, since decoded audio can be large.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
      output.append(buffer.data(), got);
    }
  }
  return output;
}

std::string quoted(const std::filesystem::path& path) {
  std::string result = "'";
  // Inside single quotes only the quote itself needs handling: each ' becomes '\'' (close, escaped
  // quote, reopen), so it's becomes 'it'\''s'.
  for (const char c : path.string()) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

std::vector<std::int16_t> sine(std::int64_t frames, int channels, int rate) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels));
  for (std::int64_t frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      // Channel n carries 440·(n+1) Hz at half of full scale (16384), so each channel has a
      // different tone.
      const double hertz = 440.0 * (channel + 1);
      samples[frame * channels + channel] = static_cast<std::int16_t>(
          16384.0 * std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(frame) / rate));
    }
  }
  return samples;
}

std::vector<std::int16_t> decode(const std::filesystem::path& file) {
  const std::string bytes =
      run("ffmpeg -nostdin -v error -i " + quoted(file) + " -f s16le -acodec pcm_s16le -");
  // The raw output has two bytes per sample, and integer division would drop an odd trailing byte.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

std::int64_t decodedFrames(const std::filesystem::path& file, int channels) {
  if (file.extension() == ".ogg") {
    // FFmpeg does not always trim the last Ogg page to its granule position; sox reads Ogg
    // Vorbis through libvorbisfile, which does.
    const std::string bytes = run("sox " + quoted(file) + " -t s16 -");
    // The raw byte count divided by two bytes per sample and then by channels gives frames.
    return static_cast<std::int64_t>(bytes.size()) / 2 / channels;
  }
  return static_cast<std::int64_t>(decode(file).size()) / channels;
}

StreamInfo probeStream(const std::filesystem::path& file) {
  std::istringstream fields(
      run("ffprobe -v error -select_streams a:0 -show_entries "
          "stream=codec_name,sample_rate,channels,bit_rate,sample_fmt:frame=nb_samples "
          "-of default=noprint_wrappers=1 " +
          quoted(file)));
  StreamInfo info;
  std::string line;
  while (std::getline(fields, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    // ffprobe prints N/A for unknown values; these count as 0 instead of making stoll throw.
    const auto number = [&] { return value == "N/A" ? 0LL : std::stoll(value); };
    if (key == "codec_name") info.codec = value;
    if (key == "sample_rate") info.sampleRate = static_cast<int>(number());
    if (key == "channels") info.channels = static_cast<int>(number());
    if (key == "bit_rate") info.bitRate = number();
    if (key == "sample_fmt") info.sampleFormat = value;
    // ffprobe prints nb_samples once per decoded frame, so the sum is the total frame count.
    if (key == "nb_samples") info.decodedFrames += number();
  }
  return info;
}

std::map<std::string, std::string> probeTags(const std::filesystem::path& file) {
  std::istringstream lines(
      run("ffprobe -v error -show_entries format_tags:stream_tags "
          "-of default=noprint_wrappers=1 " +
          quoted(file)));
  std::map<std::string, std::string> tags;
  std::string line;
  while (std::getline(lines, line)) {
    constexpr std::string_view kPrefix = "TAG:";
    // Only lines beginning with TAG: carry tags; rfind at position 0 is a prefix test.
    if (line.rfind(kPrefix, 0) != 0) continue;
    const auto equals = line.find('=');
    std::string key = line.substr(kPrefix.size(), equals - kPrefix.size());
    // Keys are lowercased, so TITLE and Title both match the lookups.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // When the format and the stream both carry a key, the one printed later overwrites the
    // earlier.
    tags[key] = line.substr(equals + 1);
  }
  return tags;
}

void makeFixture(const std::filesystem::path& file, const std::string& codecArguments) {
  int status = 0;
  // This makes half a second of 440 Hz stereo at 44.1 kHz, and -y overwrites any existing file.
  run("ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:duration=0.5:sample_rate=44100 "
      "-ac 2 " +
          codecArguments + " " + quoted(file),
      &status);
  // A fixture that cannot be built throws, so the test stops instead of running on a missing file.
  if (status != 0) throw std::runtime_error("ffmpeg could not make " + file.string());
}

}  // namespace engine::testsupport
