#pragma once
// Counts the frames a decoder delivers for a run of packets, from the packets alone: each packet's
// duration less the samples its skip side data tells the decoder to drop at the start (carried
// over into later packets, as the decoder does) and at the end. Exact for codecs whose packets
// carry exact durations and whose decoder has no delay (MPEG audio).
//
// PCM packets are counted by their size instead: a PCM decoder gives the whole frames of a packet
// (channels x sample size each) and drops a part frame at its end, while the demuxer's packets
// follow the header's block size, which a damaged header states otherwise.

#include <cstdint>

#include "engine/read/FfmpegHandles.h"

namespace engine::ffmpeg {

class PacketClock {
 public:
  // pcmFrameBytes: the size of a decoded frame of a PCM codec; 0 for any other codec.
  PacketClock(AVRational timeBase, int sampleRate, int pcmFrameBytes)
      : timeBase_(timeBase), sampleRate_(sampleRate), pcmFrameBytes_(pcmFrameBytes) {}

  // Frames the packet yields; -1 when its duration is unknown.
  std::int64_t framesOf(const AVPacket& packet);

 private:
  AVRational timeBase_;
  int sampleRate_;
  int pcmFrameBytes_;
  std::int64_t startSkipLeft_ = 0;
};

}  // namespace engine::ffmpeg
