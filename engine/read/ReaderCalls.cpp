/*
 * Carries out the reader calls the engine's objects share. Each call runs inside traced under the
 * caller's name, reports a null out-parameter as kPointer, and reports a missing reader through
 * failWith with a reason. Reader methods are called only after the reader has been checked for
 * null.
 */
#include "engine/read/ReaderCalls.h"

#include <algorithm>
#include <string>

#include "engine/Trace.h"
#include "engine/read/LargeBlock.h"

namespace engine::readercalls {
namespace {

using winport::com::kOk;
using winport::com::kPointer;

constexpr std::string_view kNoInput = "no input is open";

// A reader's value through the out-parameter; a missing out-parameter is reported first.
Status giveReaderValue(std::string_view call, AudioReader* reader, std::int32_t value,
                       std::int32_t* out) {
  return traced(call, [&](std::string& reason) {
    // When both pointers are null, giveValue gets the null out-parameter, so the 0 that callers
    // pass for a missing reader is never handed out.
    if (out != nullptr && reader == nullptr) return failWith(reason, kNoInput);
    return giveValue(value, out);
  });
}

}  // namespace

Status duration(std::string_view call, AudioReader* reader, std::int64_t* milliseconds) {
  return traced(call, [&](std::string& reason) {
    if (milliseconds == nullptr) return kPointer;
    if (reader == nullptr) return failWith(reason, kNoInput);
    const std::int64_t duration = durationMilliseconds(reader->frameCount(), reader->sampleRate());
    // A negative duration means the reader cannot tell its length, which is an error here rather
    // than a value.
    if (duration < 0) return failWith(reason, "the input's length is not known");
    *milliseconds = duration;
    return kOk;
  });
}

Status frequency(std::string_view call, AudioReader* reader, std::int32_t* hertz) {
  return giveReaderValue(call, reader, reader != nullptr ? reader->sampleRate() : 0, hertz);
}

Status channels(std::string_view call, AudioReader* reader, std::int32_t* count) {
  return giveReaderValue(call, reader, reader != nullptr ? reader->channels() : 0, count);
}

Status seek(std::string_view call, AudioReader* reader, std::int64_t frame) {
  return traced(call, [&](std::string& reason) {
    if (reader == nullptr) return failWith(reason, kNoInput);
    return reader->seek(frame) ? kOk : failWith(reason, "the input cannot be read from that frame");
  });
}

Status read(std::string_view call, AudioReader* reader, std::int64_t frames, SampleBlock* block) {
  return traced(call, [&](std::string& reason) {
    if (block == nullptr) return kPointer;
    if (reader == nullptr) return failWith(reason, kNoInput);
    // The block's capacity caps the request, and the reader itself caps it at the frames left.
    const std::int64_t wanted = std::min(frames, block->capacityFrames);
    // samples may be null only when nothing is to be read.
    if (wanted > 0 && block->samples == nullptr) return kPointer;
    // The rate and channel count are filled in even for an empty block.
    block->rate = reader->sampleRate();
    block->channels = reader->channels();
    if (wanted <= 0) {
      block->frames = 0;
      return kOk;
    }
    // The size is frames × channels × 2 bytes; for example, 1024 stereo frames take 4096 bytes.
    adviseHugePages(block->samples, static_cast<std::size_t>(wanted) *
                                        static_cast<std::size_t>(block->channels) * 2);
    // Near the end this gets fewer frames than asked for, so block->frames holds what actually
    // came back.
    block->frames = reader->read(block->samples, wanted);
    return kOk;
  });
}

}  // namespace engine::readercalls
