#pragma once
// Gives the reader tests what an AudioReader yields: a number of frames from where it stands, or
// everything up to its end; and the same stretch of a reference decode to compare it with.

#include <cstdint>
#include <vector>

#include "engine/read/AudioReader.h"

namespace engine::readtests {

// Up to `frames` frames from the reader's position, interleaved; fewer at the end.
std::vector<std::int16_t> readFrames(AudioReader& reader, std::int64_t frames);
// Every frame from the reader's position to its end, read in blocks.
std::vector<std::int16_t> readToEnd(AudioReader& reader);
// `frames` frames of interleaved `samples` from frame `start`; fewer, or none, past their end.
std::vector<std::int16_t> slice(const std::vector<std::int16_t>& samples, std::int64_t start,
                                std::int64_t frames, int channels);

}  // namespace engine::readtests
