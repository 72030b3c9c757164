/*
 * Runs ffmpeg, ffprobe and sox through Command's run and turns their output into samples, counts
 * or fields. The decoders write raw signed 16-bit little-endian PCM to standard output ('-'), and
 * samplesOf copies it byte for byte into int16 values. The probes parse ffprobe's key=value lines,
 * one field per line.
 */
#include "tests/support/AudioProbes.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

#include "tests/support/Command.h"

namespace tests::support {
namespace {

// Raw signed 16-bit little-endian samples, as the tools write them, in this machine's order.
std::vector<std::int16_t> samplesOf(const std::string& bytes) {
  // Only size / 2 whole samples are copied, so a trailing odd byte is left out.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

}  // namespace

std::vector<std::int16_t> decode(const std::filesystem::path& file) {
  return samplesOf(
      run("ffmpeg -nostdin -v error -i " + quoted(file) + " -f s16le -acodec pcm_s16le -"));
}

std::vector<std::int16_t> decodeFrom(const std::filesystem::path& file, std::int64_t milliseconds) {
  // Adding 1000 before cutting the first digit keeps the leading zeros. For example, 2050 ms gives
  // "2" + "." + "050" = "2.050", and 5 ms gives "0.005".
  const std::string seconds = std::to_string(milliseconds / 1000) + "." +
                              std::to_string(1000 + milliseconds % 1000).substr(1);
  return samplesOf(run("ffmpeg -nostdin -v error -ss " + seconds + " -i " + quoted(file) +
                       " -f s16le -acodec pcm_s16le -"));
}

std::int64_t decodedFrames(const std::filesystem::path& file, int channels) {
  if (file.extension() == ".ogg") {
    // FFmpeg does not always trim the last Ogg page to its granule position; sox reads Ogg
    // Vorbis through libvorbisfile, which does.
    const std::string bytes = run("sox " + quoted(file) + " -t s16 -");
    // With -t s16, sox writes 2 bytes per sample, so 88200 bytes in stereo are 88200 / 2 / 2 =
    // 22050 frames.
    return static_cast<std::int64_t>(bytes.size()) / 2 / channels;
  }
  // decode() already returns samples, so only the channel count divides.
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
    // Lines with no '=' carry no field and are skipped.
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const std::string value = line.substr(equals + 1);
    // std::stoll throws on text that is not a number, so ffprobe's "N/A" is read as 0.
    const auto number = [&] { return value == "N/A" ? 0LL : std::stoll(value); };
    if (key == "codec_name") info.codec = value;
    if (key == "sample_rate") info.sampleRate = static_cast<int>(number());
    if (key == "channels") info.channels = static_cast<int>(number());
    if (key == "bit_rate") info.bitRate = number();
    if (key == "sample_fmt") info.sampleFormat = value;
    // frame=nb_samples prints one nb_samples line per decoded frame, so these lines are summed
    // rather than assigned.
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
    // rfind at position 0 matches only at the start, so only lines beginning with "TAG:" are kept.
    // Format and stream tags share one map; for a key that appears twice, the later line wins.
    if (line.rfind(kPrefix, 0) != 0) continue;
    const auto equals = line.find('=');
    // For example, "TAG:ARTIST=x" gives key "artist" and value "x", whatever case the container
    // used.
    std::string key = line.substr(kPrefix.size(), equals - kPrefix.size());
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    tags[key] = line.substr(equals + 1);
  }
  return tags;
}

std::vector<std::int16_t> trimWithSox(const std::filesystem::path& wav, std::int64_t start,
                                      std::int64_t frames) {
  // The trailing 's' makes sox read start and length as counts of frames rather than seconds. "-t
  // raw -e signed -b 16 -L" writes exactly what samplesOf reads.
  return samplesOf(run("sox " + quoted(wav) + " -t raw -e signed -b 16 -L - trim " +
                       std::to_string(start) + "s " + std::to_string(frames) + "s"));
}

}  // namespace tests::support
