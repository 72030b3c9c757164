#include "engine/read/ReaderCalls.h"

#include <algorithm>

#include "engine/Boundary.h"
#include "engine/read/LargeBlock.h"

namespace engine::readercalls {
namespace {

using winport::com::kFail;
using winport::com::kOk;
using winport::com::kPointer;

// A reader's value through the out-parameter; a missing out-parameter is reported first.
Status giveReaderValue(AudioReader* reader, std::int32_t value, std::int32_t* out) {
  if (out != nullptr && reader == nullptr) return kFail;
  return giveValue(value, out);
}

}  // namespace

Status duration(AudioReader* reader, std::int64_t* milliseconds) {
  return guarded([&] {
    if (milliseconds == nullptr) return kPointer;
    if (reader == nullptr) return kFail;
    const std::int64_t duration = durationMilliseconds(reader->frameCount(), reader->sampleRate());
    if (duration < 0) return kFail;
    *milliseconds = duration;
    return kOk;
  });
}

Status frequency(AudioReader* reader, std::int32_t* hertz) {
  return giveReaderValue(reader, reader != nullptr ? reader->sampleRate() : 0, hertz);
}

Status channels(AudioReader* reader, std::int32_t* count) {
  return giveReaderValue(reader, reader != nullptr ? reader->channels() : 0, count);
}

Status seek(AudioReader* reader, std::int64_t frame) {
  return guarded([&] {
    if (reader == nullptr) return kFail;
    return reader->seek(frame) ? kOk : kFail;
  });
}

Status read(AudioReader* reader, std::int64_t frames, SampleBlock* block) {
  return guarded([&] {
    if (block == nullptr) return kPointer;
    if (reader == nullptr) return kFail;
    const std::int64_t wanted = std::min(frames, block->capacityFrames);
    if (wanted > 0 && block->samples == nullptr) return kPointer;
    block->rate = reader->sampleRate();
    block->channels = reader->channels();
    if (wanted <= 0) {
      block->frames = 0;
      return kOk;
    }
    adviseHugePages(block->samples, static_cast<std::size_t>(wanted) *
                                        static_cast<std::size_t>(block->channels) * 2);
    block->frames = reader->read(block->samples, wanted);
    return kOk;
  });
}

}  // namespace engine::readercalls
