#pragma once
// Counts the frames a decoder delivers for a run of packets, from the packets alone: each packet's
// duration less the samples its skip side data tells the decoder to drop at the start (carried
// over into later packets, as the decoder does) and at the end. Exact for codecs whose packets
// carry exact durations and whose decoder has no delay (MPEG audio, PCM).

#include <cstdint>

#include "engine/read/FfmpegHandles.h"

namespace engine::ffmpeg {

class PacketClock {
 public:
  PacketClock(AVRational timeBase, int sampleRate) : timeBase_(timeBase), sampleRate_(sampleRate) {}

  // Frames the packet yields; -1 when its duration is unknown.
  std::int64_t framesOf(const AVPacket& packet);

 private:
  AVRational timeBase_;
  int sampleRate_;
  std::int64_t startSkipLeft_ = 0;
};

}  // namespace engine::ffmpeg
