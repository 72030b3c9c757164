/*
 * Implements the MP3 variable-bit-rate settings object as five stored integers, each with a getter
 * and a setter. Setters keep any value and always succeed, and getters hand values out through
 * giveValue. Nothing is checked here: AudioFile2::SetFormatMP3Ex reads all five through the
 * interface and judges them together when it chooses its format.
 */
#include "engine/file/AudioFile2LameEnc.h"

#include "engine/Boundary.h"

namespace engine {
namespace {

// The settings are plain values: any number is kept, and SetFormatMP3Ex judges them together.
Status writeValue(std::int32_t& field, std::int32_t value) {
  field = value;
  return winport::com::kOk;
}

}  // namespace

Status AudioFile2LameEnc::get_VbrCodingMethod(std::int32_t* method) {
  return giveValue(vbrCodingMethod_, method);
}
Status AudioFile2LameEnc::put_VbrCodingMethod(std::int32_t method) {
  return writeValue(vbrCodingMethod_, method);
}
Status AudioFile2LameEnc::get_Frequency(std::int32_t* hertz) {
  return giveValue(frequency_, hertz);
}
Status AudioFile2LameEnc::put_Frequency(std::int32_t hertz) {
  return writeValue(frequency_, hertz);
}
Status AudioFile2LameEnc::get_Channels(std::int32_t* channels) {
  return giveValue(channels_, channels);
}
Status AudioFile2LameEnc::put_Channels(std::int32_t channels) {
  return writeValue(channels_, channels);
}
Status AudioFile2LameEnc::get_Bitrate(std::int32_t* kbitPerSecond) {
  return giveValue(bitrate_, kbitPerSecond);
}
Status AudioFile2LameEnc::put_Bitrate(std::int32_t kbitPerSecond) {
  return writeValue(bitrate_, kbitPerSecond);
}
Status AudioFile2LameEnc::get_VbrBitrate(std::int32_t* kbitPerSecond) {
  return giveValue(vbrBitrate_, kbitPerSecond);
}
Status AudioFile2LameEnc::put_VbrBitrate(std::int32_t kbitPerSecond) {
  return writeValue(vbrBitrate_, kbitPerSecond);
}

}  // namespace engine
