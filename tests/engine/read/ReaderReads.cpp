#include "tests/engine/read/ReaderReads.h"

namespace engine::readtests {

std::vector<std::int16_t> readFrames(AudioReader& reader, std::int64_t frames) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * reader.channels()));
  const std::int64_t got = reader.read(samples.data(), frames);
  samples.resize(static_cast<std::size_t>(got * reader.channels()));
  return samples;
}

std::vector<std::int16_t> readToEnd(AudioReader& reader) {
  std::vector<std::int16_t> all;
  for (;;) {
    const auto block = readFrames(reader, 50000);
    if (block.empty()) return all;
    all.insert(all.end(), block.begin(), block.end());
  }
}

}  // namespace engine::readtests
