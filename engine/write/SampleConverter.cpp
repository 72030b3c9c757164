/*
 * Converts the caller's 16-bit interleaved frames to the output's channel count and rate, choosing
 * at create() between passing blocks on untouched, mixing mono and stereo itself, and
 * libswresample for rate changes or other channel counts. convert() cuts long blocks into pieces,
 * convertPiece() mixes into mixed_ where needed, and resample() runs libswresample into
 * resampled_. Every result goes to the caller's sink. flush() must follow the last convert() to
 * hand out what the resampler still holds.
 */
#include "engine/write/SampleConverter.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace engine {

namespace {

// Frames converted per step: bounds the extra memory however long the caller's block is.
constexpr std::int64_t kPieceFrames = 1 << 15;

bool isMonoOrStereo(int channels) { return channels == 1 || channels == 2; }

// The highest rate audio files use. The resampler's filter grows with the ratio of the rates:
// the rate of a damaged header (2 GHz, say) would cost gigabytes and minutes to set up.
constexpr int kHighestConvertedRate = 768000;

SwrContext* makeResampler(int inputRate, int inputChannels, int outputRate, int outputChannels) {
  AVChannelLayout inputLayout;
  AVChannelLayout outputLayout;
  av_channel_layout_default(&inputLayout, inputChannels);
  av_channel_layout_default(&outputLayout, outputChannels);
  SwrContext* context = nullptr;
  const int status = swr_alloc_set_opts2(&context, &outputLayout, AV_SAMPLE_FMT_S16, outputRate,
                                         &inputLayout, AV_SAMPLE_FMT_S16, inputRate, 0, nullptr);
  av_channel_layout_uninit(&inputLayout);
  av_channel_layout_uninit(&outputLayout);
  if (status < 0 || swr_init(context) < 0) {
    swr_free(&context);
    return nullptr;
  }
  return context;
}

}  // namespace

std::unique_ptr<SampleConverter> SampleConverter::create(const ArrayFormat& input, int outputRate,
                                                         int outputChannels) {
  // Any input channel count above zero is accepted; only the output must be mono or stereo, and
  // both rates must lie in 1..768000.
  if (input.sampleRate <= 0 || input.sampleRate > kHighestConvertedRate || input.channels <= 0 ||
      outputRate <= 0 || outputRate > kHighestConvertedRate || !isMonoOrStereo(outputChannels)) {
    return nullptr;
  }
  const bool mixesItself = isMonoOrStereo(input.channels);
  SwrContext* resampler = nullptr;
  // Stereo at 44100 Hz to mono at 22050 Hz is mixed here to mono, then resampled one channel in
  // and one out; six channels at 48000 Hz to stereo at 48000 Hz needs the resampler even at equal
  // rates, since only it mixes six channels.
  if (!mixesItself || input.sampleRate != outputRate) {
    // After our own mixing the resampler only changes the rate, at the output's channel count.
    const int resamplerInputChannels = mixesItself ? outputChannels : input.channels;
    resampler = makeResampler(input.sampleRate, resamplerInputChannels, outputRate, outputChannels);
    if (resampler == nullptr) return nullptr;
  }
  return std::unique_ptr<SampleConverter>(
      new SampleConverter(input, outputChannels, resampler, mixesItself));
}

SampleConverter::SampleConverter(const ArrayFormat& input, int outputChannels,
                                 SwrContext* resampler, bool mixesItself)
    : input_(input),
      outputChannels_(outputChannels),
      resampler_(resampler),
      mixesItself_(mixesItself) {}

SampleConverter::~SampleConverter() { swr_free(&resampler_); }

bool SampleConverter::convert(const std::int16_t* interleaved, std::int64_t frames,
                              const Sink& sink) {
  // Nothing to convert: the block goes on whole, so a large block is written without a copy.
  if (mixesItself_ && resampler_ == nullptr && input_.channels == outputChannels_) {
    return frames == 0 || sink(interleaved, frames);
  }
  for (std::int64_t done = 0; done < frames;) {
    const std::int64_t piece = std::min(kPieceFrames, frames - done);
    // A piece never exceeds 32768 frames, so the int casts in convertPiece() cannot overflow.
    if (!convertPiece(interleaved + done * input_.channels, piece, sink)) return false;
    done += piece;
  }
  return true;
}

bool SampleConverter::convertPiece(const std::int16_t* interleaved, std::int64_t frames,
                                   const Sink& sink) {
  if (!mixesItself_) return resample(interleaved, static_cast<int>(frames), sink) >= 0;
  const std::int16_t* samples = interleaved;
  if (input_.channels != outputChannels_) {
    mixed_.resize(static_cast<std::size_t>(frames * outputChannels_));
    for (std::int64_t frame = 0; frame < frames; ++frame) {
      if (outputChannels_ == 1) {
        // The sum is taken in int, so it cannot overflow, and the division truncates toward zero:
        // 32767 and 32767 give 32767, -3 and 0 give -1.
        mixed_[frame] =
            static_cast<std::int16_t>((interleaved[2 * frame] + interleaved[2 * frame + 1]) / 2);
      } else {
        // Here the input is mono, so each of its samples fills both channels of the frame.
        mixed_[2 * frame] = mixed_[2 * frame + 1] = interleaved[frame];
      }
    }
    samples = mixed_.data();
  }
  if (resampler_ == nullptr) return sink(samples, frames);
  return resample(samples, static_cast<int>(frames), sink) >= 0;
}

int SampleConverter::resample(const std::int16_t* interleaved, int frames, const Sink& sink) {
  const int capacity = swr_get_out_samples(resampler_, frames);
  if (capacity < 0) return -1;
  // Sized in samples: the bound in frames times the channel count, plus one frame more.
  resampled_.resize(static_cast<std::size_t>(capacity) * outputChannels_ + outputChannels_);
  auto* output = reinterpret_cast<std::uint8_t*>(resampled_.data());
  const auto* input = reinterpret_cast<const std::uint8_t*>(interleaved);
  const int produced =
      swr_convert(resampler_, &output, capacity, interleaved ? &input : nullptr, frames);
  if (produced < 0) return -1;
  // Zero frames produced calls no sink, and a sink that returns false counts as a failure.
  if (produced > 0 && !sink(resampled_.data(), produced)) return -1;
  return produced;
}

bool SampleConverter::flush(const Sink& sink) {
  if (resampler_ == nullptr) return true;
  int produced = 0;
  // Drains until a round hands out nothing more; a negative result from any round makes flush()
  // fail.
  while ((produced = resample(nullptr, 0, sink)) > 0) {
  }
  return produced == 0;
}

}  // namespace engine
