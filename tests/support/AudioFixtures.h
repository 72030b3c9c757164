#pragma once
// Gives a test its audio inputs, made at test time: generated samples, short files encoded by
// ffmpeg from a tone, and sweeps written by sox (a signal that never repeats, so a cut one frame
// off never matches its reference).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tests::support {

// Interleaved 16-bit samples of a distinct sine per channel, at 0.5 of full scale.
std::vector<std::int16_t> sine(std::int64_t frames, int channels, int rate);

// Makes a short file with ffmpeg from a generated tone; `codecArguments` chooses the format.
void makeFixture(const std::filesystem::path& file, const std::string& codecArguments);

// A deterministic, non-periodic signal (a different sweep on each channel) written by sox, so
// that a cut starting one frame off never matches. 8 bits per sample are unsigned, 16 signed.
void makeSweepWav(const std::filesystem::path& path, int sampleRate, int channels, double seconds,
                  int bitsPerSample = 16);

// Encodes `source` into `target` with ffmpeg, passing `codecArguments` (e.g. "-c:a libvorbis").
void encodeWithFfmpeg(const std::filesystem::path& source, const std::filesystem::path& target,
                      const std::string& codecArguments);

}  // namespace tests::support
