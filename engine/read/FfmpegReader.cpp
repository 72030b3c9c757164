#include "engine/read/FfmpegReader.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

namespace engine {
namespace {

// Packets decoded and thrown away before the one holding a seek target: MPEG layer III reaches
// back at most 511 bytes for its bit reservoir (several small frames at low rates) and one granule
// for its overlap, so this many frames leave the decoder as a continuous decode would.
constexpr std::size_t kWarmUpPackets = 24;
// A seek closer than this many codec frames ahead just decodes its way there.
constexpr std::int64_t kShortestJumpInCodecFrames = 64;
constexpr int kLongestMpegFrame = 1152;
// PCM seeks closer than this many sample frames just decode their way there.
constexpr std::int64_t kShortestPcmJump = 1 << 16;

bool isMpegAudio(AVCodecID codec) {
  return codec == AV_CODEC_ID_MP1 || codec == AV_CODEC_ID_MP2 || codec == AV_CODEC_ID_MP3;
}

// The size of a frame FFmpeg's PCM decoders give: channels x sample size, whatever block size the
// header states. 0 for any other codec.
int pcmFrameBytes(const AVCodecParameters& parameters) {
  if (!ffmpeg::isPcm(parameters.codec_id)) return 0;
  const int bits = av_get_bits_per_sample(parameters.codec_id);
  return bits % 8 == 0 ? bits / 8 * parameters.ch_layout.nb_channels : 0;
}

// Whether the demuxer's own PCM arithmetic lands on the decoder's frames. It cuts packets in
// multiples of the header's block size, seeks to the byte the header's byte rate names (rounded
// to a block) and takes the time from there. Only with blocks of whole frames and the byte rate
// of these frames does every packet hold whole frames and every timestamp count them.
bool demuxerCountsPcmFrames(const AVCodecParameters& parameters, int frameBytes) {
  return parameters.block_align > 0 && parameters.block_align % frameBytes == 0 &&
         parameters.bit_rate == std::int64_t{8} * frameBytes * parameters.sample_rate;
}

}  // namespace

std::unique_ptr<FfmpegReader> FfmpegReader::open(const std::filesystem::path& path,
                                                 std::string demuxerName, std::string* error) {
  auto input = ffmpeg::openInput(path, demuxerName, true, error);
  if (!input) return nullptr;
  std::unique_ptr<FfmpegReader> reader(
      new FfmpegReader(path, std::move(demuxerName), std::move(*input)));
  if (!reader->packet_ || !reader->frame_) {
    if (error != nullptr) *error = "out of memory";
    return nullptr;
  }
  return reader;
}

FfmpegReader::FfmpegReader(std::filesystem::path path, std::string demuxerName, ffmpeg::Input input)
    : path_(std::move(path)),
      demuxerName_(std::move(demuxerName)),
      input_(std::move(input)),
      packet_(av_packet_alloc()),
      frame_(av_frame_alloc()),
      sampleRate_(input_.decoder->sample_rate),
      channels_(input_.decoder->ch_layout.nb_channels),
      pcmFrameBytes_(pcmFrameBytes(*input_.stream->codecpar)) {
  const AVCodecParameters& parameters = *input_.stream->codecpar;
  if (pcmFrameBytes_ > 0) {
    // A header whose block size or byte rate disagrees with the samples leaves only the packets
    // themselves to count the decoder's frames by.
    seekMethod_ = demuxerCountsPcmFrames(parameters, pcmFrameBytes_) ? SeekMethod::DemuxerTimestamps
                                                                     : SeekMethod::CountPackets;
  } else if (isMpegAudio(parameters.codec_id) && demuxerName_ == "mp3") {
    seekMethod_ = SeekMethod::CountPackets;
  }
  resetPosition();
}

void FfmpegReader::resetPosition() {
  position_ = 0;
  pending_.clear();
  pendingOffset_ = 0;
  draining_ = false;
  ended_ = false;
  demuxedFrames_ = 0;
  demuxerUsed_ = false;
  inputSpent_ = false;
  clock_.reset();
  if (seekMethod_ == SeekMethod::CountPackets)
    clock_.emplace(input_.stream->time_base, sampleRate_, pcmFrameBytes_);
}

bool FfmpegReader::restart() {
  auto reopened = ffmpeg::openInput(path_, demuxerName_, true, nullptr);
  if (!reopened || reopened->decoder->sample_rate != sampleRate_ ||
      reopened->decoder->ch_layout.nb_channels != channels_) {
    ended_ = true;
    return false;
  }
  input_ = std::move(*reopened);
  resetPosition();
  return true;
}

// The next packet of the audio stream into packet_; false at the end of the file or where the
// demuxer can read no further.
bool FfmpegReader::readPacket() {
  demuxerUsed_ = true;
  while (av_read_frame(input_.format.get(), packet_.get()) >= 0) {
    if (packet_->stream_index != input_.stream->index) {
      av_packet_unref(packet_.get());
      continue;
    }
    if (clock_) {
      const std::int64_t frames = clock_->framesOf(*packet_);
      if (frames < 0) {
        // Without a duration the count is lost; later seeks decode from the start.
        clock_.reset();
        seekMethod_ = SeekMethod::DecodeFromStart;
      } else {
        demuxedFrames_ += frames;
      }
    }
    return true;
  }
  return false;
}

// The next decoded frame into frame_; false at the end of the stream. Packets the decoder refuses
// are passed over, as a full decode by FFmpeg's own tools does; a change of rate or channel count
// midway counts as damage and ends the stream.
bool FfmpegReader::nextFrame() {
  AVCodecContext* decoder = input_.decoder.get();
  while (!ended_) {
    const int received = avcodec_receive_frame(decoder, frame_.get());
    if (received == 0) {
      if (frame_->sample_rate != sampleRate_ || frame_->ch_layout.nb_channels != channels_) {
        ended_ = true;
        return false;
      }
      if (frame_->nb_samples > 0) return true;
      continue;
    }
    if (received == AVERROR_EOF || (received != AVERROR(EAGAIN) && draining_)) {
      ended_ = true;
      return false;
    }
    if (received != AVERROR(EAGAIN)) continue;
    if (readPacket()) {
      avcodec_send_packet(decoder, packet_.get());
      av_packet_unref(packet_.get());
    } else {
      avcodec_send_packet(decoder, nullptr);
      draining_ = true;
    }
  }
  return false;
}

// Converts frame_ into interleaved signed 16-bit samples.
bool FfmpegReader::convertFrame(std::int16_t* interleaved) {
  const int frames = frame_->nb_samples;
  if (frame_->format == AV_SAMPLE_FMT_S16) {
    std::memcpy(interleaved, frame_->data[0],
                static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_) * 2);
    return true;
  }
  if (!resampler_ || resamplerFormat_ != frame_->format) {
    AVChannelLayout layout{};
    if (frame_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&layout, channels_);
    } else if (av_channel_layout_copy(&layout, &frame_->ch_layout) < 0) {
      return false;
    }
    SwrContext* created = nullptr;
    const int allocated =
        swr_alloc_set_opts2(&created, &layout, AV_SAMPLE_FMT_S16, sampleRate_, &layout,
                            static_cast<AVSampleFormat>(frame_->format), sampleRate_, 0, nullptr);
    av_channel_layout_uninit(&layout);
    resampler_.reset(created);
    resamplerFormat_ = -1;
    if (allocated < 0 || swr_init(resampler_.get()) < 0) return false;
    resamplerFormat_ = frame_->format;
  }
  auto* out = reinterpret_cast<std::uint8_t*>(interleaved);
  return swr_convert(resampler_.get(), &out, frames,
                     const_cast<const std::uint8_t**>(frame_->extended_data), frames) == frames;
}

// Converts frame_ into pending_, to be given out from its start; a frame that cannot be
// converted ends the stream.
bool FfmpegReader::keepFrame() {
  pending_.resize(static_cast<std::size_t>(frame_->nb_samples) *
                  static_cast<std::size_t>(channels_));
  pendingOffset_ = 0;
  if (convertFrame(pending_.data())) return true;
  pending_.clear();
  ended_ = true;
  return false;
}

std::int64_t FfmpegReader::pendingFrames() const {
  return channels_ == 0 ? 0
                        : static_cast<std::int64_t>(pending_.size()) / channels_ - pendingOffset_;
}

std::int64_t FfmpegReader::takePending(std::int16_t* interleaved, std::int64_t frames) {
  const std::int64_t taken = std::min(frames, pendingFrames());
  if (taken > 0 && interleaved != nullptr) {
    std::memcpy(interleaved, pending_.data() + pendingOffset_ * channels_,
                static_cast<std::size_t>(taken * channels_) * 2);
  }
  pendingOffset_ += taken;
  position_ += taken;
  return taken;
}

std::int64_t FfmpegReader::read(std::int16_t* interleaved, std::int64_t frames) {
  if (frames <= 0 || interleaved == nullptr) return 0;
  if (inputSpent_ && !restart()) return 0;
  std::int64_t done = takePending(interleaved, frames);
  while (done < frames && nextFrame()) {
    const std::int64_t decoded = frame_->nb_samples;
    std::int16_t* destination = interleaved + done * channels_;
    if (decoded <= frames - done) {
      if (!convertFrame(destination)) {
        ended_ = true;
        break;
      }
      done += decoded;
      position_ += decoded;
    } else {
      if (!keepFrame()) break;
      done += takePending(destination, frames - done);
    }
  }
  return done;
}

// Decodes forward to `target`, converting only the frame that holds it.
void FfmpegReader::skipTo(std::int64_t target) {
  takePending(nullptr, target - position_);
  while (position_ < target && nextFrame()) {
    const std::int64_t decoded = frame_->nb_samples;
    if (position_ + decoded <= target) {
      position_ += decoded;
      continue;
    }
    if (!keepFrame()) return;
    takePending(nullptr, target - position_);
  }
}

// Reads packets without decoding up to the one that holds `target`, then decodes the last few
// of them to warm the decoder up. Leaves position_ at the start of the packet holding target.
void FfmpegReader::countPacketsTo(std::int64_t target) {
  takePending(nullptr, pendingFrames());
  // The count must describe what the decoder has delivered, or it cannot stand in for it.
  if (!clock_ || demuxedFrames_ != position_ || draining_) return;

  std::deque<ffmpeg::PacketPtr> recent;
  bool skippedPackets = false;
  std::int64_t lastStart = demuxedFrames_;
  while (demuxedFrames_ <= target) {
    const std::int64_t start = demuxedFrames_;
    if (!readPacket()) break;
    ffmpeg::PacketPtr kept(av_packet_alloc());
    if (!kept) {
      clock_.reset();  // the packet just counted is lost: the place reached is unknown
      seekMethod_ = SeekMethod::DecodeFromStart;
      break;
    }
    av_packet_move_ref(kept.get(), packet_.get());
    recent.push_back(std::move(kept));
    if (recent.size() > kWarmUpPackets + 1) {
      recent.pop_front();
      skippedPackets = true;
    }
    lastStart = start;
  }
  if (!clock_) {
    // The place reached is unknown, so start over and decode.
    if (restart()) skipTo(target);
    return;
  }
  AVCodecContext* decoder = input_.decoder.get();
  // Only a decoder that missed packets starts afresh; otherwise it simply goes on.
  if (skippedPackets) avcodec_flush_buffers(decoder);
  position_ = lastStart;
  if (recent.empty()) {
    avcodec_send_packet(decoder, nullptr);
    draining_ = true;
    return;
  }
  for (std::size_t i = 0; i + 1 < recent.size(); ++i) {
    avcodec_send_packet(decoder, recent[i].get());
    while (avcodec_receive_frame(decoder, frame_.get()) == 0) {
    }
  }
  avcodec_send_packet(decoder, recent.back().get());
}

// Seeks the demuxer to at or before `target` and takes the position from the first packet's
// timestamp. False when that position cannot be known or lies beyond target.
bool FfmpegReader::seekByTimestamp(std::int64_t target) {
  const AVStream& stream = *input_.stream;
  const AVRational frameTime{1, sampleRate_};
  const std::int64_t timestamp =
      ffmpeg::startTimestamp(stream) + av_rescale_q(target, frameTime, stream.time_base);
  if (av_seek_frame(input_.format.get(), stream.index, timestamp, AVSEEK_FLAG_BACKWARD) < 0) {
    return false;
  }
  avcodec_flush_buffers(input_.decoder.get());
  pending_.clear();
  pendingOffset_ = 0;
  draining_ = false;
  ended_ = false;
  if (!readPacket()) return false;
  const std::int64_t timestampRead = packet_->pts;
  if (timestampRead == AV_NOPTS_VALUE) {
    av_packet_unref(packet_.get());
    return false;
  }
  const std::int64_t start =
      av_rescale_q(timestampRead - ffmpeg::startTimestamp(stream), stream.time_base, frameTime);
  if (start < 0 || start > target) {
    av_packet_unref(packet_.get());
    return false;
  }
  avcodec_send_packet(input_.decoder.get(), packet_.get());
  av_packet_unref(packet_.get());
  position_ = start;
  return true;
}

bool FfmpegReader::seek(std::int64_t frame) {
  if (frame < 0) return false;
  if ((inputSpent_ || frame < position_) && !restart()) return false;
  const std::int64_t ahead = frame - position_ - pendingFrames();
  if (ahead > 0) {
    const int frameSize = input_.stream->codecpar->frame_size;
    const int codecFrame = frameSize > 0 ? frameSize : kLongestMpegFrame;
    if (seekMethod_ == SeekMethod::CountPackets &&
        ahead > kShortestJumpInCodecFrames * codecFrame) {
      countPacketsTo(frame);
    } else if (seekMethod_ == SeekMethod::DemuxerTimestamps && ahead > kShortestPcmJump &&
               !seekByTimestamp(frame) && !restart()) {
      return false;
    }
  }
  skipTo(frame);
  return true;
}

std::int64_t FfmpegReader::frameCount() {
  if (!frameCount_) {
    switch (seekMethod_) {
      case SeekMethod::DemuxerTimestamps:
        frameCount_ = countFramesOfPcm();
        break;
      case SeekMethod::CountPackets:
        frameCount_ = countFramesOfPackets();
        break;
      case SeekMethod::DecodeFromStart:
        // A WAV's figures for a compressed stream (a 'fact' chunk, its byte rate) are only its
        // writer's word, which a damaged header gives for other samples than the decoder's.
        frameCount_ = demuxerName_ == "wav" ? -1 : containerFrameCount();
        if (*frameCount_ < 0) frameCount_ = countFramesByDecoding();
        break;
    }
  }
  return *frameCount_;
}

// PCM: what the header records, unless the file ends sooner.
std::int64_t FfmpegReader::countFramesOfPcm() const {
  const std::int64_t recorded = containerFrameCount();
  const std::int64_t fileSize = avio_size(input_.format->pb);
  if (fileSize < 0) return recorded;
  const std::int64_t present =
      std::max<std::int64_t>(0, fileSize - input_.dataStart) / pcmFrameBytes_;
  return recorded < 0 ? present : std::min(recorded, present);
}

// MPEG audio: every packet counted, so a file without a frame-count header, or with a wrong one,
// is measured exactly. A reader that has read no packet yet counts on its own input, and its next
// read or seek opens the file afresh: a file that is only measured (Add Files) is opened once.
std::int64_t FfmpegReader::countFramesOfPackets() {
  // Taken before the count, while the input is as its open left it.
  const std::int64_t recorded = containerFrameCount();
  ffmpeg::PacketPtr packet(av_packet_alloc());
  if (!packet) return recorded;
  std::optional<ffmpeg::Input> scan;
  if (demuxerUsed_) {
    scan = ffmpeg::openInput(path_, demuxerName_, false, nullptr);
    if (!scan) return recorded;
  }
  const ffmpeg::Input& counted = scan ? *scan : input_;
  if (!scan) demuxerUsed_ = inputSpent_ = true;
  ffmpeg::PacketClock clock(counted.stream->time_base, sampleRate_, pcmFrameBytes_);
  std::int64_t total = 0;
  while (av_read_frame(counted.format.get(), packet.get()) >= 0) {
    const bool ours = packet->stream_index == counted.stream->index;
    const std::int64_t frames = ours ? clock.framesOf(*packet) : 0;
    av_packet_unref(packet.get());
    if (frames < 0) return recorded;
    total += frames;
  }
  return total;
}

// For a container that records no length: a decode of the whole file on a second reader.
std::int64_t FfmpegReader::countFramesByDecoding() const {
  constexpr std::int64_t kScratchFrames = 8192;
  const auto scan = open(path_, demuxerName_, nullptr);
  if (!scan) return -1;
  std::vector<std::int16_t> scratch(static_cast<std::size_t>(kScratchFrames * channels_));
  std::int64_t total = 0;
  while (const std::int64_t frames = scan->read(scratch.data(), kScratchFrames)) total += frames;
  return total;
}

std::int64_t FfmpegReader::containerFrameCount() const {
  const AVRational frameTime{1, sampleRate_};
  if (input_.stream->duration != AV_NOPTS_VALUE && input_.stream->duration > 0) {
    return av_rescale_q_rnd(input_.stream->duration, input_.stream->time_base, frameTime,
                            AV_ROUND_DOWN);
  }
  if (input_.format->duration != AV_NOPTS_VALUE && input_.format->duration > 0) {
    return av_rescale_q_rnd(input_.format->duration, AV_TIME_BASE_Q, frameTime, AV_ROUND_DOWN);
  }
  return -1;
}

}  // namespace engine
