#include "engine/read/FfmpegInput.h"

#include <cstddef>
#include <mutex>

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

namespace engine::ffmpeg {
namespace {

std::optional<Input> fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

struct DictionaryFreer {
  void operator()(AVDictionary* dictionary) const { av_dict_free(&dictionary); }
};

// FFmpeg trusts sizes written in a file: a few damaged bytes can claim a gigabyte of tag text,
// which its reader then allocates and clears. No real audio input needs a single block anywhere
// near this, and a claim beyond it now fails like any other damage.
constexpr std::size_t kLargestLibraryAllocation = std::size_t{256} << 20;

// Process-wide FFmpeg settings, made once before the engine's first file is opened. The engine
// reports failures through its status codes; FFmpeg's own messages about damaged input (one per
// bad frame) would only flood the program's error output.
void prepareLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    av_log_set_level(AV_LOG_FATAL);
    av_max_alloc(kLargestLibraryAllocation);
  });
}

// A PCM WAV whose header gives its length holds nothing FFmpeg's stream-info probe would add: the
// header names the codec, rate, channel count and block size, and the probe's read and decode of
// the first packets cost far more than the rest of the open. Every other input is probed.
bool headerDescribesStream(const AVFormatContext& format) {
  if (std::string_view(format.iformat->name) != "wav" || format.nb_streams != 1) return false;
  const AVStream& stream = *format.streams[0];
  const AVCodecParameters& parameters = *stream.codecpar;
  return parameters.codec_type == AVMEDIA_TYPE_AUDIO && isPcm(parameters.codec_id) &&
         parameters.block_align > 0 && parameters.sample_rate > 0 &&
         parameters.ch_layout.nb_channels > 0 && stream.duration != AV_NOPTS_VALUE &&
         stream.duration > 0;
}

// FFmpeg still probes a described PCM stream's first packets for another codec hidden in them,
// holding them back and running every demuxer's probe over them, up to probesize bytes of them.
// With the format named by the header a glance suffices; the default (5 MB) cost a short WAV cut
// more time and memory than the rest of its reading.
constexpr std::int64_t kProbeOfDescribedStream = std::int64_t{32} << 10;

}  // namespace

bool isPcm(AVCodecID codec) {
  return codec >= AV_CODEC_ID_PCM_S16LE && codec < AV_CODEC_ID_ADPCM_IMA_QT;
}

std::optional<Input> openInput(const std::filesystem::path& path, std::string_view demuxerName,
                               bool withDecoder, std::string* error) {
  prepareLibrary();
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  std::unique_ptr<AVDictionary, DictionaryFreer> optionsOwner(options);

  // "file:" keeps a name with a colon from being taken for another protocol.
  const std::string url = "file:" + std::filesystem::absolute(path).string();
  AVFormatContext* rawFormat = nullptr;
  AVDictionary* openOptions = optionsOwner.release();
  const int opened = avformat_open_input(&rawFormat, url.c_str(), nullptr, &openOptions);
  optionsOwner.reset(openOptions);
  if (opened < 0) return fail(error, "not a readable media file");
  Input input;
  input.format.reset(rawFormat);
  // FFmpeg's MP3 demuxer starts a checksum for the frame-count header it looks for and leaves it
  // running when there is none; every byte read afterwards, by a count or a cut, would go through
  // a CRC nothing asks for (a third of a count's time). Only a header's own check reads it, and
  // the header has been read; a demuxer that checks its packets starts its own again.
  if (input.format->pb != nullptr) input.format->pb->update_checksum = nullptr;
  if (demuxerName != input.format->iformat->name) return fail(error, "content of another format");
  input.dataStart = input.format->pb != nullptr ? avio_tell(input.format->pb) : 0;

  if (headerDescribesStream(*input.format)) {
    input.format->probesize = kProbeOfDescribedStream;
  } else if (avformat_find_stream_info(input.format.get(), nullptr) < 0) {
    return fail(error, "stream information unreadable");
  }
  const int index = av_find_best_stream(input.format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (index < 0) return fail(error, "no audio stream");
  for (unsigned i = 0; i < input.format->nb_streams; ++i) {
    if (static_cast<int>(i) != index) input.format->streams[i]->discard = AVDISCARD_ALL;
  }
  input.stream = input.format->streams[index];
  const AVCodecParameters& parameters = *input.stream->codecpar;
  if (parameters.sample_rate <= 0 || parameters.ch_layout.nb_channels <= 0) {
    return fail(error, "no valid rate or channel count");
  }

  const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
  if (codec == nullptr) return fail(error, "unsupported codec");
  if (!withDecoder) return input;
  input.decoder.reset(avcodec_alloc_context3(codec));
  if (!input.decoder || avcodec_parameters_to_context(input.decoder.get(), &parameters) < 0) {
    return fail(error, "decoder not available");
  }
  input.decoder->thread_count = 1;
  input.decoder->pkt_timebase = input.stream->time_base;
  if (avcodec_open2(input.decoder.get(), codec, nullptr) < 0) return fail(error, "decoder refused");
  return input;
}

std::int64_t startTimestamp(const AVStream& stream) {
  return stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
}

}  // namespace engine::ffmpeg
