#pragma once
// WMA (FFmpeg's wmav2 encoder) in an ASF file written by FFmpeg's muxer. Input is interleaved
// signed 16-bit at the profile's rate and channel count; the last partial codec frame is padded
// with silence so no input is lost. The muxer writes through descriptors that never go back in
// the file (winport/machine/ForwardWrites.h): it goes back to complete the header at the end, and
// on FAT served through FUSE those bytes would land elsewhere.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/wma/WmaApi.h"
#include "winport/machine/FileHelpers.h"
#include "winport/machine/ForwardWrites.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;

namespace engine::wma {

class AsfEncoder {
 public:
  // Null when the file cannot be created or the encoder refuses the profile; `systemError` is then
  // the errno of the refusal where the system refused, else 0.
  static std::unique_ptr<AsfEncoder> create(const char* path, const EngineWmaProfile& profile,
                                            int& systemError);
  ~AsfEncoder();
  AsfEncoder(const AsfEncoder&) = delete;
  AsfEncoder& operator=(const AsfEncoder&) = delete;

  bool encode(const std::int16_t* interleaved, std::int64_t frames);
  // Pads and sends the last frame, drains the encoder and writes the ASF header and index.
  bool finish();
  // The errno with which the system refused the first call that failed (a full disk, say); 0 while
  // none failed or FFmpeg failed for a reason of its own.
  int systemError() const;

 private:
  AsfEncoder() = default;
  bool open(const char* path, const EngineWmaProfile& profile);
  // Creates (or truncates) the file at `path` as the muxer's output.
  bool openOutput(const char* path);
  // The output's calls from FFmpeg: FFmpeg's error code (a negated errno) when the system refuses.
  static int writeOutput(void* opaque, std::uint8_t* data, int size);
  static std::int64_t seekOutput(void* opaque, std::int64_t offset, int whence);
  bool sendFrame(const AVFrame* frame);
  // Fills the rest of the pending frame (all of it when empty) with silence and sends it.
  bool sendSilence();
  // Keeps the first failure (an FFmpeg error code) and gives false.
  bool fail(int error);

  winport::machine::UniqueFd file_;  // the output, appended to
  std::optional<winport::machine::ForwardWrites> writes_;
  AVIOContext* output_ = nullptr;  // the muxer's buffered stream over writes_
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  int channels_ = 0;
  int filled_ = 0;  // frames waiting in frame_
  std::int64_t nextPts_ = 0;
  int error_ = 0;  // the first failing call's FFmpeg error code
};

}  // namespace engine::wma
