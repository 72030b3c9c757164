#pragma once
// The reading members of the engine's reader objects (AudioFile2, RMFile) in terms of their
// AudioReader, so both answer alike; a null reader (nothing open) fails every call.

#include <cstdint>

#include "engine/AudioEngine.h"
#include "engine/read/AudioReader.h"

namespace engine::readercalls {

Status duration(AudioReader* reader, std::int64_t* milliseconds);
Status frequency(AudioReader* reader, std::int32_t* hertz);
Status channels(AudioReader* reader, std::int32_t* count);
Status seek(AudioReader* reader, std::int64_t frame);
// min(frames, block->capacityFrames, frames left) frames into block at the input's own rate and
// channels; frames <= 0 gives an empty block.
Status read(AudioReader* reader, std::int64_t frames, SampleBlock* block);

}  // namespace engine::readercalls
