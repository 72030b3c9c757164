/*
 * Encodes interleaved 16-bit PCM as wmav2 into an ASF file. open sets up the codec, the muxer and
 * a custom output over the file's descriptor, writes the header and sends one frame of silence.
 * encode converts the samples to planar float and collects them in frame_ until a whole codec
 * frame is ready to send. finish pads the last frame, drains the encoder, writes the trailer and
 * flushes. filled_ is shared by encode, sendSilence and finish, and error_ keeps the first
 * failure, after which encode and finish give false at once; calls go create, encode any number of
 * times, then finish.
 */
#include "engine/wma/AsfEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

#include "winport/machine/WritePieces.h"

namespace engine::wma {

namespace {

// Maps the int16 range onto about -1.0 to 1.0; 16384 becomes 0.5 and -32768 becomes -1.0.
constexpr float kSampleScale = 1.0f / 32768.0f;

}  // namespace

std::unique_ptr<AsfEncoder> AsfEncoder::create(const char* path, const EngineWmaProfile& profile,
                                               int& systemError) {
  std::unique_ptr<AsfEncoder> encoder(new AsfEncoder());
  systemError = 0;
  // When open fails, the unique_ptr deletes the half-built encoder and the destructor frees
  // whatever open had allocated by then.
  if (!encoder->open(path, profile)) {
    systemError = encoder->systemError();
    return nullptr;
  }
  return encoder;
}

bool AsfEncoder::open(const char* path, const EngineWmaProfile& profile) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
  // These early returns skip fail(), so error_ stays 0 and systemError() reports 0.
  if (codec == nullptr || avformat_alloc_output_context2(&format_, nullptr, "asf", path) < 0) {
    return false;
  }
  AVStream* stream = avformat_new_stream(format_, nullptr);
  codec_ = avcodec_alloc_context3(codec);
  frame_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  if (stream == nullptr || codec_ == nullptr || frame_ == nullptr || packet_ == nullptr) {
    return false;
  }
  channels_ = profile.channels;
  codec_->sample_fmt = AV_SAMPLE_FMT_FLTP;
  codec_->sample_rate = profile.sampleRate;
  // The profile gives kilobits, FFmpeg wants bits: 128 kbps becomes 128000.
  codec_->bit_rate = profile.kbps * 1000LL;
  codec_->time_base = AVRational{1, profile.sampleRate};
  av_channel_layout_default(&codec_->ch_layout, profile.channels);
  if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(codec_, codec, nullptr) < 0 ||
      avcodec_parameters_from_context(stream->codecpar, codec_) < 0) {
    return false;
  }
  stream->time_base = codec_->time_base;

  frame_->format = codec_->sample_fmt;
  frame_->sample_rate = codec_->sample_rate;
  // frame_size is only known after avcodec_open2, so the frame buffer is sized here, after the
  // codec opened.
  frame_->nb_samples = codec_->frame_size;
  if (av_channel_layout_copy(&frame_->ch_layout, &codec_->ch_layout) < 0 ||
      av_frame_get_buffer(frame_, 0) < 0) {
    return false;
  }
  // The output must exist before avformat_write_header, because the header is written through
  // output_.
  if (!openOutput(path)) return false;
  if (const int written = avformat_write_header(format_, nullptr); written < 0)
    return fail(written);
  return sendSilence();
}

bool AsfEncoder::openOutput(const char* path) {
  // Made or emptied, with the mode FFmpeg gives the files it makes.
  constexpr mode_t kCreatedMode = 0666;
  file_ = winport::machine::UniqueFd(
      ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kCreatedMode));
  // AVERROR(errno) stores the negated errno, which systemError() turns back into the errno.
  if (!file_) return fail(AVERROR(errno));
  writes_.emplace(file_.get(), path);
  // FFmpeg owns the buffer from here on and may replace it: it is freed through output_.
  auto* buffer = static_cast<unsigned char*>(av_malloc(winport::machine::kWritePieceBytes));
  if (buffer == nullptr) return fail(AVERROR(ENOMEM));
  // The output is write-only with `this` as opaque, so the callbacks can reach writes_ and file_.
  output_ = avio_alloc_context(buffer, winport::machine::kWritePieceBytes, 1, this, nullptr,
                               &writeOutput, &seekOutput);
  if (output_ == nullptr) {
    av_free(buffer);
    return fail(AVERROR(ENOMEM));
  }
  format_->pb = output_;
  // With custom I/O, avformat_free_context leaves pb alone, and the destructor frees it.
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  return true;
}

int AsfEncoder::writeOutput(void* opaque, std::uint8_t* data, int size) {
  const winport::machine::ForwardWrites& writes = *static_cast<AsfEncoder*>(opaque)->writes_;
  const auto bytes = std::as_bytes(std::span(data, static_cast<std::size_t>(size)));
  // FFmpeg expects the number of bytes written, or a negative error code.
  return winport::machine::writeInPieces(writes.fd(), bytes) ? size : AVERROR(errno);
}

std::int64_t AsfEncoder::seekOutput(void* opaque, std::int64_t offset, int whence) {
  auto& encoder = *static_cast<AsfEncoder*>(opaque);
  // AVSEEK_SIZE asks for the file's length, not for a move.
  if (whence == AVSEEK_SIZE) {
    struct stat status {};
    return ::fstat(encoder.file_.get(), &status) == 0 ? status.st_size : AVERROR(errno);
  }
  // AVSEEK_FORCE is a flag, not a whence value, so it is stripped before the seek.
  const off_t place = encoder.writes_->seek(offset, whence & ~AVSEEK_FORCE);
  return place >= 0 ? place : AVERROR(errno);
}

bool AsfEncoder::fail(int error) {
  if (error_ == 0) error_ = error;
  return false;
}

int AsfEncoder::systemError() const {
  // FFmpeg gives a system error as its negated errno; its own errors are tags far beyond those.
  constexpr int kLargestErrno = 4095;
  // A full disk stores AVERROR(ENOSPC), which this returns as ENOSPC; FFmpeg's own tag codes, such
  // as AVERROR_EOF, lie below -4095 and give 0.
  return error_ < 0 && error_ >= -kLargestErrno ? -error_ : 0;
}

// Decoders drop the first decoded frame, the one that primes the transform's overlap: a frame of
// silence goes first so that none of the input is lost and the audio keeps its place.
bool AsfEncoder::sendSilence() {
  if (const int made = av_frame_make_writable(frame_); made < 0) return fail(made);
  for (int channel = 0; channel < channels_; ++channel) {
    auto* plane = reinterpret_cast<float*>(frame_->data[channel]);
    // Only the unfilled tail is zeroed, from filled_ to the end; from open, filled_ is 0, so this
    // silences the whole frame.
    std::fill(plane + filled_, plane + codec_->frame_size, 0.0f);
  }
  filled_ = 0;
  return sendFrame(frame_);
}

AsfEncoder::~AsfEncoder() {
  avformat_free_context(format_);
  // The buffer is freed through output_ because FFmpeg may have swapped it for another.
  if (output_ != nullptr) av_freep(&output_->buffer);
  avio_context_free(&output_);
  avcodec_free_context(&codec_);
  av_frame_free(&frame_);
  av_packet_free(&packet_);
}

bool AsfEncoder::encode(const std::int16_t* interleaved, std::int64_t frames) {
  if (error_ != 0) return false;
  const int frameSize = codec_->frame_size;
  for (std::int64_t done = 0; done < frames;) {
    if (filled_ == 0) {
      // A new frame may still share its buffer with the encoder, so it is made writable before the
      // first sample goes in.
      if (const int made = av_frame_make_writable(frame_); made < 0) return fail(made);
    }
    // With a frame size of 2048, 2000 already filled and 100 input frames, this takes 48 to
    // complete the frame, then the remaining 52 start the next.
    const auto piece = static_cast<int>(std::min<std::int64_t>(frameSize - filled_, frames - done));
    const std::int16_t* samples = interleaved + done * channels_;
    for (int channel = 0; channel < channels_; ++channel) {
      auto* plane = reinterpret_cast<float*>(frame_->data[channel]) + filled_;
      // Sample i of a channel sits at i * channels_ + channel in the interleaved input.
      for (int i = 0; i < piece; ++i) plane[i] = samples[i * channels_ + channel] * kSampleScale;
    }
    filled_ += piece;
    done += piece;
    if (filled_ == frameSize) {
      filled_ = 0;
      if (!sendFrame(frame_)) return false;
    }
  }
  return true;
}

bool AsfEncoder::finish() {
  if (error_ != 0) return false;
  // The encoder takes whole frames only: the rest of the last one is silence.
  if (filled_ > 0 && !sendSilence()) return false;
  // A null frame puts the encoder into draining, and sendFrame then collects every packet it still
  // holds.
  if (!sendFrame(nullptr)) return false;
  if (const int trailer = av_write_trailer(format_); trailer < 0) return fail(trailer);
  // The last of the file leaves FFmpeg's buffer here: a full disk may show only now.
  avio_flush(output_);
  if (output_->error < 0) return fail(output_->error);
  return true;
}

bool AsfEncoder::sendFrame(const AVFrame* frame) {
  if (frame != nullptr) {
    // Timestamps count samples, which matches the time base of one over the sample rate.
    frame_->pts = nextPts_;
    nextPts_ += frame_->nb_samples;
  }
  if (const int sent = avcodec_send_frame(codec_, frame); sent < 0) return fail(sent);
  for (;;) {
    const int received = avcodec_receive_packet(codec_, packet_);
    // EAGAIN means the encoder needs more input; EOF means it has been fully drained.
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
    if (received < 0) return fail(received);
    packet_->stream_index = 0;
    // The muxer may change the stream's time base in avformat_write_header, so each packet is
    // rescaled to it.
    av_packet_rescale_ts(packet_, codec_->time_base, format_->streams[0]->time_base);
    if (const int written = av_write_frame(format_, packet_); written < 0) return fail(written);
  }
}

}  // namespace engine::wma
