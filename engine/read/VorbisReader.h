#pragma once
// AudioReader over libvorbisfile, which knows an Ogg Vorbis file's exact length and seeks to the
// exact sample. A chained file is read up to the first link whose rate or channel count differs.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <vorbis/vorbisfile.h>

#include "engine/read/AudioReader.h"

namespace engine {

class VorbisReader final : public AudioReader {
 public:
  static std::unique_ptr<VorbisReader> open(const std::filesystem::path& path, std::string* error);
  ~VorbisReader() override;

  int sampleRate() const override { return sampleRate_; }
  int channels() const override { return channels_; }
  std::int64_t frameCount() override;
  bool seek(std::int64_t frame) override;
  std::int64_t read(std::int16_t* interleaved, std::int64_t frames) override;

 private:
  VorbisReader() = default;

  OggVorbis_File file_{};
  bool opened_ = false;
  int sampleRate_ = 0;
  int channels_ = 0;
  bool ended_ = false;
};

}  // namespace engine
