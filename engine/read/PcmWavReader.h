#pragma once
// AudioReader for a plain PCM WAV file (WavHeader.h): a seek is a byte offset in the data chunk
// and a read copies the frames from the file into the caller's block, converted as FFmpeg would
// convert them. The frames, the count and every position are those FfmpegReader gives for the
// same file, without its demuxer, decoder and codec probe in between.
//
// The data ends where its chunk says or where the file ends, whichever comes first; a last frame
// cut short is not a frame. A file that shrinks while it is read ends where it now ends.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/read/AudioReader.h"
#include "engine/read/WavHeader.h"
#include "winport/machine/FileHelpers.h"

namespace engine {

class PcmWavReader final : public AudioReader {
 public:
  // Null when the file cannot be opened or is not a plain PCM WAV; FFmpeg then reads it.
  static std::unique_ptr<PcmWavReader> open(const std::filesystem::path& path);

  int sampleRate() const override { return layout_.sampleRate; }
  int channels() const override { return layout_.channels; }
  std::int64_t frameCount() override;
  bool seek(std::int64_t frame) override;
  std::int64_t read(std::int16_t* interleaved, std::int64_t frames) override;

 private:
  PcmWavReader(winport::machine::UniqueFd file, const wav::PcmLayout& layout);

  std::int64_t framesAvailableTo(std::int64_t end) const;
  std::int64_t readConverted(std::int16_t* interleaved, std::int64_t frames);

  winport::machine::UniqueFd file_;
  wav::PcmLayout layout_;
  std::int64_t position_ = 0;  // frame number of the next frame read() gives
  std::optional<std::int64_t> frameCount_;
  std::vector<std::uint8_t> raw_;  // samples on their way to conversion, for all but 16-bit
};

}  // namespace engine
