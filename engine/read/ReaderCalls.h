#pragma once
// The reading members of the engine's reader objects (AudioFile2, RMFile) in terms of their
// AudioReader, so both answer alike; a null reader (nothing open) fails every call. Each call
// names the member it serves ("<object>.<method>"), under which a failure is traced (Trace.h).

#include <cstdint>
#include <string_view>

#include "engine/AudioEngine.h"
#include "engine/read/AudioReader.h"

namespace engine::readercalls {

Status duration(std::string_view call, AudioReader* reader, std::int64_t* milliseconds);
Status frequency(std::string_view call, AudioReader* reader, std::int32_t* hertz);
Status channels(std::string_view call, AudioReader* reader, std::int32_t* count);
Status seek(std::string_view call, AudioReader* reader, std::int64_t frame);
// min(frames, block->capacityFrames, frames left) frames into block at the input's own rate and
// channels; frames <= 0 gives an empty block.
Status read(std::string_view call, AudioReader* reader, std::int64_t frames, SampleBlock* block);

}  // namespace engine::readercalls
