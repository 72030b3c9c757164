// Ogg Vorbis through libvorbisenc and libogg. The last page carries the end-of-stream flag and a
// granule position equal to the number of frames written, which is the file's exact length.

#include <algorithm>
#include <random>

#include <vorbis/codec.h>

#include "engine/write/Encoder.h"
#include "engine/write/VorbisSetup.h"

namespace engine {

namespace {

// Frames per libvorbis analysis buffer, which bounds each buffer request however long the caller's
// block is.
constexpr std::int64_t kPieceFrames = 1 << 12;
// Maps a signed 16-bit sample to libvorbis's float range: -32768 becomes -1.0 and 32767 just under
// 1.0.
constexpr float kSampleScale = 1.0f / 32768.0f;

class OggEncoder final : public Encoder {
 public:
  OggEncoder(std::FILE* file, const OutputFormat& format)
      : file_(file),
        channels_(format.channels),
        setup_(format.sampleRate, format.channels, format.kbps) {
    vorbis_comment_init(&comment_);
  }

  // Each state is cleared only if start() got as far as initialising it, and the block before the
  // dsp state it was made from.
  ~OggEncoder() override {
    if (streamReady_) ogg_stream_clear(&stream_);
    if (blockReady_) vorbis_block_clear(&block_);
    if (dspReady_) vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
  }

  // Must succeed before encode() or finish(); createOggEncoder() discards an encoder whose start()
  // failed.
  bool start() {
    if (!setup_.ok() || vorbis_analysis_init(&dsp_, setup_.info()) != 0) return false;
    dspReady_ = true;
    if (vorbis_block_init(&dsp_, &block_) != 0) return false;
    blockReady_ = true;
    if (ogg_stream_init(&stream_, static_cast<int>(std::random_device{}())) != 0) return false;
    streamReady_ = true;
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    if (vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks) != 0) {
      return false;
    }
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The headers end on a page of their own, so audio starts on a fresh page.
    ogg_page page;
    // ogg_stream_flush returns one page per call, so it is called until the stream holds no more.
    while (ogg_stream_flush(&stream_, &page) != 0) {
      if (!writePage(page)) return false;
    }
    return true;
  }

  bool encode(const std::int16_t* interleaved, std::int64_t frames) override {
    for (std::int64_t done = 0; done < frames;) {
      const auto piece = static_cast<int>(std::min(kPieceFrames, frames - done));
      float** buffer = vorbis_analysis_buffer(&dsp_, piece);
      const std::int16_t* samples = interleaved + done * channels_;
      for (int frame = 0; frame < piece; ++frame) {
        for (int channel = 0; channel < channels_; ++channel) {
          // De-interleaves into libvorbis's per-channel buffers: in stereo, frame 3 reads input
          // samples 6 and 7 into buffer[0][3] and buffer[1][3].
          buffer[channel][frame] = samples[frame * channels_ + channel] * kSampleScale;
        }
      }
      // Each piece is drained right after it is handed over, so complete pages reach the file
      // while the caller is still writing.
      if (vorbis_analysis_wrote(&dsp_, piece) != 0 || !drain()) return false;
      done += piece;
    }
    return true;
  }

  bool finish() override {
    // Writing zero frames tells libvorbis the input has ended; the drain then emits the remaining
    // blocks and pages, and fflush pushes the stdio buffer to the file.
    return vorbis_analysis_wrote(&dsp_, 0) == 0 && drain() && std::fflush(file_) == 0;
  }

 private:
  bool drain() {
    // Each ready block is analysed and given to the bitrate manager, each packet it releases goes
    // into the stream, and each page the stream completes goes to the file.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      if (vorbis_analysis(&block_, nullptr) != 0 || vorbis_bitrate_addblock(&block_) != 0) {
        return false;
      }
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) {
          if (!writePage(page)) return false;
        }
      }
    }
    return true;
  }

  // A page is its header bytes followed by its body bytes; a short write of either fails the page.
  bool writePage(const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file_) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file_) ==
               static_cast<std::size_t>(page.body_len);
  }

  std::FILE* file_;
  int channels_;
  VorbisSetup setup_;
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  bool dspReady_ = false;
  bool blockReady_ = false;
  bool streamReady_ = false;
};

}  // namespace

std::unique_ptr<Encoder> createOggEncoder(std::FILE* file, const OutputFormat& format,
                                          WriteFailure* failure) {
  auto encoder = std::make_unique<OggEncoder>(file, format);
  if (!encoder->start()) {
    if (failure != nullptr) failure->reason = "libvorbis refuses " + formatString(format);
    return nullptr;
  }
  return encoder;
}

}  // namespace engine
