#pragma once
// Inputs for the reading tests, made by sox and ffmpeg, and sox's own cuts as references.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/write/EngineTestSupport.h"

namespace engine::testsupport {

// A deterministic, non-periodic signal (a different sweep on each channel) written by sox, so
// that a cut starting one frame off never matches. 8 bits per sample are unsigned, 16 signed.
void makeSweepWav(const std::filesystem::path& path, int sampleRate, int channels, double seconds,
                  int bitsPerSample = 16);

// Encodes `source` into `target` with ffmpeg, passing `codecArguments` (e.g. "-c:a libvorbis").
void encodeWithFfmpeg(const std::filesystem::path& source, const std::filesystem::path& target,
                      const std::string& codecArguments);

// `frames` frames from `start` as sox cuts them out of a WAV file, interleaved.
std::vector<std::int16_t> trimWithSox(const std::filesystem::path& wav, std::int64_t start,
                                      std::int64_t frames);

}  // namespace engine::testsupport
