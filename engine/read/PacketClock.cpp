#include "engine/read/PacketClock.h"

#include <algorithm>
#include <cstddef>

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace engine::ffmpeg {

std::int64_t PacketClock::framesOf(const AVPacket& packet) {
  if (pcmFrameBytes_ > 0) return packet.size / pcmFrameBytes_;
  if (packet.duration <= 0) return -1;
  std::int64_t frames = av_rescale_q(packet.duration, timeBase_, AVRational{1, sampleRate_});
  std::int64_t endSkip = 0;
  size_t size = 0;
  if (const uint8_t* skip = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
      skip != nullptr && size >= 10) {
    startSkipLeft_ = AV_RL32(skip);
    endSkip = AV_RL32(skip + 4);
  }
  // The same rules as libavcodec's: a start skip runs on into later packets; an end discard
  // larger than what is left of the packet is ignored.
  const std::int64_t skippedHere = std::min(startSkipLeft_, frames);
  startSkipLeft_ -= skippedHere;
  frames -= skippedHere;
  return endSkip <= frames ? frames - endSkip : frames;
}

}  // namespace engine::ffmpeg
