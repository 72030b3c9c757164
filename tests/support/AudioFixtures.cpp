/*
 * Makes audio inputs for tests. sine() computes samples in memory, while the other three build
 * shell commands for ffmpeg or sox and run them through Command's run or runOrThrow. Each file
 * exists once its call returns; otherwise an exception names what failed.
 */
#include "tests/support/AudioFixtures.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tests/support/Command.h"

namespace tests::support {

std::vector<std::int16_t> sine(std::int64_t frames, int channels, int rate) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels));
  for (std::int64_t frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      // Each channel gets its own multiple of 440 Hz (channel 0 at 440, channel 1 at 880), so a
      // swapped or mixed channel changes the samples.
      const double hertz = 440.0 * (channel + 1);
      // Samples are interleaved at frame * channels + channel. The amplitude 16384 is half of
      // 32768, so every value fits in int16.
      samples[frame * channels + channel] = static_cast<std::int16_t>(
          16384.0 * std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(frame) / rate));
    }
  }
  return samples;
}

void makeFixture(const std::filesystem::path& file, const std::string& codecArguments) {
  int status = 0;
  run("ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:duration=0.5:sample_rate=44100 "
      "-ac 2 " +
          codecArguments + " " + quoted(file),
      &status);
  // The status is checked here rather than through runOrThrow, so that the message names the file
  // instead of the whole command.
  if (status != 0) throw std::runtime_error("ffmpeg could not make " + file.string());
}

void makeSweepWav(const std::filesystem::path& path, int sampleRate, int channels, double seconds,
                  int bitsPerSample) {
  // A mono file gets one rising sweep; any other channel count gets a rising and a falling sweep,
  // which sox spreads over the channels.
  const std::string sweeps = channels == 1 ? "sine 200-5000" : "sine 200-5000 sine 7000-300";
  // -R: sox dithers what it writes with random numbers, seeded anew on every run unless told.
  runOrThrow("sox -R -n -r " + std::to_string(sampleRate) + " -c " + std::to_string(channels) +
             " -b " + std::to_string(bitsPerSample) + " " + quoted(path) + " synth " +
             std::to_string(seconds) + " " + sweeps + " vol 0.7");
}

void encodeWithFfmpeg(const std::filesystem::path& source, const std::filesystem::path& target,
                      const std::string& codecArguments) {
  runOrThrow("ffmpeg -nostdin -v error -y -i " + quoted(source) + " " + codecArguments + " " +
             quoted(target));
}

}  // namespace tests::support
