#include "engine/file/AudioFile2LameEnc.h"

namespace engine {
namespace {

// The settings are plain values: any number is kept, and SetFormatMP3Ex judges them together.
Status readValue(std::int32_t value, std::int32_t* out) {
  if (out == nullptr) return winport::com::kPointer;
  *out = value;
  return winport::com::kOk;
}

Status writeValue(std::int32_t& field, std::int32_t value) {
  field = value;
  return winport::com::kOk;
}

}  // namespace

Status AudioFile2LameEnc::get_VbrCodingMethod(std::int32_t* method) {
  return readValue(vbrCodingMethod_, method);
}
Status AudioFile2LameEnc::put_VbrCodingMethod(std::int32_t method) {
  return writeValue(vbrCodingMethod_, method);
}
Status AudioFile2LameEnc::get_Frequency(std::int32_t* hertz) {
  return readValue(frequency_, hertz);
}
Status AudioFile2LameEnc::put_Frequency(std::int32_t hertz) {
  return writeValue(frequency_, hertz);
}
Status AudioFile2LameEnc::get_Channels(std::int32_t* channels) {
  return readValue(channels_, channels);
}
Status AudioFile2LameEnc::put_Channels(std::int32_t channels) {
  return writeValue(channels_, channels);
}
Status AudioFile2LameEnc::get_Bitrate(std::int32_t* kbitPerSecond) {
  return readValue(bitrate_, kbitPerSecond);
}
Status AudioFile2LameEnc::put_Bitrate(std::int32_t kbitPerSecond) {
  return writeValue(bitrate_, kbitPerSecond);
}
Status AudioFile2LameEnc::get_VbrBitrate(std::int32_t* kbitPerSecond) {
  return readValue(vbrBitrate_, kbitPerSecond);
}
Status AudioFile2LameEnc::put_VbrBitrate(std::int32_t kbitPerSecond) {
  return writeValue(vbrBitrate_, kbitPerSecond);
}

}  // namespace engine
