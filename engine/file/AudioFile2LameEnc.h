/*
 * Declares the settings object with defaults for its five integer properties, so an object created
 * and passed on unchanged already describes a complete setup.
 */
#pragma once
// The settings object of a variable-bit-rate MP3 output; AudioFile2::SetFormatMP3Ex reads it.

#include "engine/AudioEngine.h"
#include "winport/com/ServerSupport.h"

namespace engine {

class AudioFile2LameEnc final
    : public winport::com::ServerObject<
          winport::com::Implements<IAudioFile2LameEnc, kIidAudioFile2LameEnc>> {
 public:
  Status get_VbrCodingMethod(std::int32_t* method) override;
  Status put_VbrCodingMethod(std::int32_t method) override;
  Status get_Frequency(std::int32_t* hertz) override;
  Status put_Frequency(std::int32_t hertz) override;
  Status get_Channels(std::int32_t* channels) override;
  Status put_Channels(std::int32_t channels) override;
  Status get_Bitrate(std::int32_t* kbitPerSecond) override;
  Status put_Bitrate(std::int32_t kbitPerSecond) override;
  Status get_VbrBitrate(std::int32_t* kbitPerSecond) override;
  Status put_VbrBitrate(std::int32_t kbitPerSecond) override;

 private:
  // VBR_DEFAULT is the only method SetFormatMP3Ex accepts, so an unchanged object passes that
  // check.
  std::int32_t vbrCodingMethod_ = VBR_DEFAULT;
  // Defaults are 44100 Hz, stereo, 128 kbps nominal, and 128 kbps for vbrBitrate_, which
  // SetFormatMP3Ex passes on as the maximum rate.
  std::int32_t frequency_ = 44100;
  std::int32_t channels_ = STEREO;
  std::int32_t bitrate_ = 128;
  std::int32_t vbrBitrate_ = 128;
};

}  // namespace engine
