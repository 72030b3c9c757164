#include "engine/write/VorbisSetup.h"

#include <limits>

#include <vorbis/vorbisenc.h>

#include "engine/write/AudioWriter.h"

namespace engine {

VorbisSetup::VorbisSetup(int sampleRate, int channels, int kbps) {
  vorbis_info_init(&info_);
  if (channels != 1 && channels != 2) return;
  if (sampleRate <= 0 || kbps <= 0 || kbps > std::numeric_limits<long>::max() / 1000) return;
  // The bit rate is met on average by the encoder's estimate: the bit-rate management engine,
  // which re-encodes to hold a strict window, costs about three times the encoding time and gives
  // nothing when neither a minimum nor a maximum is asked for.
  ok_ = vorbis_encode_setup_managed(&info_, channels, sampleRate, -1, kbps * 1000L, -1) == 0 &&
        vorbis_encode_ctl(&info_, OV_ECTL_RATEMANAGE2_SET, nullptr) == 0 &&
        vorbis_encode_setup_init(&info_) == 0;
}

VorbisSetup::~VorbisSetup() { vorbis_info_clear(&info_); }

bool isOggVorbisFormatAvailable(int sampleRate, int channels, int kbps) {
  return VorbisSetup(sampleRate, channels, kbps).ok();
}

}  // namespace engine
