/*
 * Produces the inputs for the reading tests by running sox and ffmpeg, and produces reference
 * samples by having sox trim a WAV to raw signed 16-bit little-endian samples. Generating and
 * encoding go through runOrThrow, so a tool that fails stops the test with an exception naming the
 * command. The trim instead takes run's output as the sample bytes.
 */
#include "tests/engine/read/ReadFixtures.h"

#include <algorithm>
#include <stdexcept>

namespace engine::testsupport {
namespace {

// The status starts at zero, so only a nonzero status that run reports counts as failure.
void runOrThrow(const std::string& command) {
  int status = 0;
  run(command, &status);
  if (status != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace

void makeSweepWav(const std::filesystem::path& path, int sampleRate, int channels, double seconds,
                  int bitsPerSample) {
  // Mono gets one sweep; every other channel count gets exactly two sweep terms.
  const std::string sweeps = channels == 1 ? "sine 200-5000" : "sine 200-5000 sine 7000-300";
  runOrThrow("sox -n -r " + std::to_string(sampleRate) + " -c " + std::to_string(channels) +
             " -b " + std::to_string(bitsPerSample) + " " + quoted(path) + " synth " +
             std::to_string(seconds) + " " + sweeps + " vol 0.7");
}

void encodeWithFfmpeg(const std::filesystem::path& source, const std::filesystem::path& target,
                      const std::string& codecArguments) {
  runOrThrow("ffmpeg -nostdin -v error -y -i " + quoted(source) + " " + codecArguments + " " +
             quoted(target));
}

std::vector<std::int16_t> trimWithSox(const std::filesystem::path& wav, std::int64_t start,
                                      std::int64_t frames) {
  const std::string bytes = run("sox " + quoted(wav) + " -t raw -e signed -b 16 -L - trim " +
                                std::to_string(start) + "s " + std::to_string(frames) + "s");
  // Halving the byte count drops a trailing odd byte. The copy is in host byte order, so it
  // matches the little-endian output asked for with -L only on little-endian hosts.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

}  // namespace engine::testsupport
