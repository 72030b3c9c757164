// MPEG audio layer III through LAME, constant or variable bit rate. The first frame of the file is
// LAME's tag frame (Xing "Info" for CBR, "Xing" for VBR); it is rewritten at finish() with the
// final frame count, encoder delay and padding, so players know the exact length. A constant rate
// whose frames are too small to hold the tag (the lowest rates of each MPEG version) gets none:
// LAME then reserves no frame for it, and the file is complete without it.

#include <algorithm>
#include <vector>

#include <lame/lame.h>

#include "engine/write/Encoder.h"

namespace engine {

namespace {

constexpr std::int64_t kPieceFrames = 1 << 14;
// LAME's documented worst case for the output of n frames: 1.25 n + 7200 bytes.
constexpr std::size_t outputBytesFor(std::int64_t frames) {
  return static_cast<std::size_t>(frames + frames / 4 + 7200);
}

struct LameDeleter {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

class Mp3Encoder final : public Encoder {
 public:
  Mp3Encoder(std::FILE* file, Lame lame, int channels)
      : file_(file), lame_(std::move(lame)), channels_(channels) {}

  bool encode(const std::int16_t* interleaved, std::int64_t frames) override {
    for (std::int64_t done = 0; done < frames;) {
      const auto piece = static_cast<int>(std::min(kPieceFrames, frames - done));
      const std::int16_t* samples = interleaved + done * channels_;
      output_.resize(outputBytesFor(piece));
      const int bytes =
          channels_ == 2
              ? lame_encode_buffer_interleaved(lame_.get(), const_cast<short*>(samples), piece,
                                               output_.data(), static_cast<int>(output_.size()))
              : lame_encode_buffer(lame_.get(), samples, nullptr, piece, output_.data(),
                                   static_cast<int>(output_.size()));
      if (!put(bytes)) return false;
      done += piece;
    }
    return true;
  }

  bool finish() override {
    output_.resize(outputBytesFor(0));
    if (!put(lame_encode_flush(lame_.get(), output_.data(), static_cast<int>(output_.size())))) {
      return false;
    }
    std::vector<unsigned char> tag(outputBytesFor(0));
    const std::size_t tagBytes = lame_get_lametag_frame(lame_.get(), tag.data(), tag.size());
    if (tagBytes > tag.size()) return false;
    if (tagBytes == 0) return std::fflush(file_) == 0;
    return std::fseek(file_, 0, SEEK_SET) == 0 &&
           std::fwrite(tag.data(), 1, tagBytes, file_) == tagBytes && std::fflush(file_) == 0;
  }

 private:
  bool put(int bytes) {
    if (bytes < 0) return false;
    return std::fwrite(output_.data(), 1, static_cast<std::size_t>(bytes), file_) ==
           static_cast<std::size_t>(bytes);
  }

  std::FILE* file_;
  Lame lame_;
  int channels_;
  std::vector<unsigned char> output_;
};

bool configure(lame_global_flags* lame, const OutputFormat& format) {
  lame_set_in_samplerate(lame, format.sampleRate);
  lame_set_out_samplerate(lame, format.sampleRate);
  lame_set_num_channels(lame, format.channels);
  lame_set_mode(lame, format.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_bWriteVbrTag(lame, 1);
  lame_set_write_id3tag_automatic(lame, 0);
  if (format.kind == OutputKind::Mp3Vbr) {
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_max_bitrate_kbps(lame, format.vbrMaxKbps);
  } else {
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, format.kbps);
  }
  if (lame_init_params(lame) < 0) return false;
  // LAME quietly substitutes what it does not support; a substitute is a different format.
  return lame_get_out_samplerate(lame) == format.sampleRate &&
         (format.kind == OutputKind::Mp3Vbr || lame_get_brate(lame) == format.kbps);
}

}  // namespace

std::unique_ptr<Encoder> createMp3Encoder(std::FILE* file, const OutputFormat& format,
                                          WriteFailure* failure) {
  Lame lame(lame_init());
  if (!lame || !configure(lame.get(), format)) {
    if (failure != nullptr) failure->reason = "LAME refuses " + formatString(format);
    return nullptr;
  }
  return std::make_unique<Mp3Encoder>(file, std::move(lame), format.channels);
}

}  // namespace engine
