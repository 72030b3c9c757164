/*
 * Reads frames from any AudioReader into interleaved int16 vectors, and cuts the matching stretch
 * out of a reference. readToEnd is built on readFrames, and both consume from the reader's current
 * position, so a seek made beforehand decides where they start.
 */
#include "tests/engine/read/ReaderReads.h"

#include <algorithm>

namespace engine::readtests {

std::vector<std::int16_t> readFrames(AudioReader& reader, std::int64_t frames) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * reader.channels()));
  // read reports how many frames it filled, and the buffer is shrunk to exactly that many frames.
  const std::int64_t got = reader.read(samples.data(), frames);
  samples.resize(static_cast<std::size_t>(got * reader.channels()));
  return samples;
}

std::vector<std::int16_t> readToEnd(AudioReader& reader) {
  std::vector<std::int16_t> all;
  for (;;) {
    // The loop stops only on an empty block, so a short but nonempty block does not end it.
    const auto block = readFrames(reader, 50000);
    if (block.empty()) return all;
    all.insert(all.end(), block.begin(), block.end());
  }
}

std::vector<std::int16_t> slice(const std::vector<std::int16_t>& samples, std::int64_t start,
                                std::int64_t frames, int channels) {
  // Both ends are clamped to the sample count. For example, 10 stereo samples with start 4 and 3
  // frames give begin 8 and end 10, which is one frame; a start past the end gives an empty slice.
  const auto begin = std::min<std::size_t>(samples.size(), start * channels);
  const auto end = std::min<std::size_t>(samples.size(), (start + frames) * channels);
  return {samples.begin() + static_cast<std::ptrdiff_t>(begin),
          samples.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace engine::readtests
