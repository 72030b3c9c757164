#pragma once
// The RealMedia reader object (.rm, .ra, .rmvb, .rmj and whatever else FFmpeg's RealMedia demuxer
// reads); a ".ram" link file is text and fails to open.

#include <memory>

#include "engine/AudioEngine.h"
#include "engine/read/AudioReader.h"
#include "winport/com/ServerSupport.h"

namespace engine {

class RMFile final
    : public winport::com::ServerObject<winport::com::Implements<IRMFile, kIidRMFile>> {
 public:
  RMFile();
  ~RMFile() override;

  Status OpenFile(const char* path) override;
  Status CloseFile() override;
  Status get_audioDuration(std::int64_t* milliseconds) override;
  Status get_audioFrequency(std::int32_t* hertz) override;
  Status get_audioChannels(std::int32_t* channels) override;
  Status SeekToSample(std::int64_t frame) override;
  Status ReadAudio(std::int64_t frames, SampleBlock* block) override;

 private:
  std::unique_ptr<AudioReader> reader_;
};

}  // namespace engine
