#pragma once
// AudioReader over FFmpeg's demuxers and decoders, converting to interleaved signed 16-bit with
// libswresample.
//
// Positions count the frames a decode from the file's start delivers. A seek reaches them exactly
// in one of three ways, chosen by codec:
// - PCM whose header's block size and byte rate fit its frames: the demuxer seeks by timestamp,
//   which for PCM is an exact byte offset.
// - MPEG audio, and PCM whose header disagrees with its frames: packets are read without decoding
//   and their frames counted (MPEG durations and skip side data are exact; a PCM packet gives its
//   whole frames); the last packets before the target are decoded as a warm-up so the decoder's
//   bit reservoir and overlap are as a continuous decode leaves them.
// - anything else (timestamps only to the millisecond): decode from the start and discard.
// Going backwards reopens the file.
//
// The length is counted the same way: PCM by the bytes of whole frames, packets by their frames,
// and a compressed WAV, whose header's figures nothing checks, by a decode.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/read/AudioReader.h"
#include "engine/read/FfmpegInput.h"
#include "engine/read/PacketClock.h"

namespace engine {

class FfmpegReader final : public AudioReader {
 public:
  // demuxerName: the demuxer FFmpeg's probe must choose for the file ("wav", "mp3", "asf", "rm").
  static std::unique_ptr<FfmpegReader> open(const std::filesystem::path& path,
                                            std::string demuxerName, std::string* error);

  int sampleRate() const override { return sampleRate_; }
  int channels() const override { return channels_; }
  std::int64_t frameCount() override;
  bool seek(std::int64_t frame) override;
  std::int64_t read(std::int16_t* interleaved, std::int64_t frames) override;

 private:
  enum class SeekMethod { DecodeFromStart, CountPackets, DemuxerTimestamps };

  FfmpegReader(std::filesystem::path path, std::string demuxerName, ffmpeg::Input input);

  void resetPosition();
  bool restart();
  bool readPacket();
  bool nextFrame();
  bool convertFrame(std::int16_t* interleaved);
  bool keepFrame();
  std::int64_t pendingFrames() const;
  std::int64_t takePending(std::int16_t* interleaved, std::int64_t frames);
  void skipTo(std::int64_t target);
  void countPacketsTo(std::int64_t target);
  bool seekByTimestamp(std::int64_t target);
  std::int64_t countFramesOfPcm() const;
  std::int64_t countFramesOfPackets();
  std::int64_t countFramesByDecoding() const;
  std::int64_t containerFrameCount() const;

  std::filesystem::path path_;
  std::string demuxerName_;
  ffmpeg::Input input_;
  ffmpeg::PacketPtr packet_;
  ffmpeg::FramePtr frame_;
  ffmpeg::ResamplerPtr resampler_;
  int resamplerFormat_ = -1;
  int sampleRate_ = 0;
  int channels_ = 0;
  int pcmFrameBytes_ = 0;  // a decoded PCM frame's size; 0 for other codecs
  SeekMethod seekMethod_ = SeekMethod::DecodeFromStart;

  std::int64_t position_ = 0;          // frame number of the next frame read() gives
  std::vector<std::int16_t> pending_;  // the decoded frame read() has not given out yet
  std::int64_t pendingOffset_ = 0;     // frames of pending_ already given out
  bool draining_ = false;
  bool ended_ = false;
  std::optional<ffmpeg::PacketClock> clock_;  // CountPackets only
  std::int64_t demuxedFrames_ = 0;            // frames the packets read so far yield
  bool demuxerUsed_ = false;                  // packets were read from input_ since it was opened
  bool inputSpent_ = false;  // input_ was read to its end to count frames: reopen before reading
  std::optional<std::int64_t> frameCount_;
};

}  // namespace engine
