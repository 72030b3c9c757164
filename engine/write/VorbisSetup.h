#pragma once
// The one libvorbis encoder setup the engine uses, shared by the availability check and the Ogg
// writer so that a format reported available always encodes: managed bit-rate mode with the
// bit rate as nominal and no minimum or maximum.

#include <vorbis/codec.h>

namespace engine {

// An initialised vorbis_info, cleared on destruction.
class VorbisSetup {
 public:
  VorbisSetup(int sampleRate, int channels, int kbps);
  ~VorbisSetup();
  VorbisSetup(const VorbisSetup&) = delete;
  VorbisSetup& operator=(const VorbisSetup&) = delete;

  bool ok() const { return ok_; }
  vorbis_info* info() { return &info_; }

 private:
  vorbis_info info_{};
  bool ok_ = false;
};

}  // namespace engine
