/*
 * Checks whether a written audio file is whole in two stages: a walk over its container's bytes,
 * chosen by the expected demuxer name, then a full decode with libavcodec. outputProblem reads the
 * file into memory once, and containerProblem sends it to the WAV, Ogg or ASF check, or to the MP3
 * frame walk for any other name. Decoding starts only when that walk reports nothing. MP3 output
 * is decoded from the walk's frame spans; every other format goes through libavformat, which
 * reopens the file by path. Both routes share decodeAll and drain, which also check each frame's
 * rate and channels, and every check returns an empty string when the file is whole.
 */
#include "tests/fuzz/OutputCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

extern "C" {
#include <libavutil/error.h>
}

#include "engine/read/FfmpegHandles.h"

namespace tests::fuzz {
namespace {

namespace fs = std::filesystem;
using engine::ffmpeg::CodecContextPtr;
using engine::ffmpeg::FormatContextPtr;
using engine::ffmpeg::FramePtr;
using engine::ffmpeg::PacketPtr;
using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty vector, and each container check then reports a
// problem for it.
Bytes bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the value from the highest index down, so bytes 10 00 00 00 give 16. There is no bounds
// check here, so the caller must make sure at + size fits in bytes.
std::uint64_t littleEndian(const Bytes& bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int k = size - 1; k >= 0; --k) value = value << 8 | bytes[at + static_cast<std::size_t>(k)];
  return value;
}

bool holdsAt(const Bytes& bytes, std::size_t at, const char* tag) {
  const std::size_t length = std::strlen(tag);
  // The size test comes first, so a tag near the end of the buffer never reads past it. The tag's
  // terminator is not compared.
  return bytes.size() >= at + length && std::memcmp(&bytes[at], tag, length) == 0;
}

// The RIFF size is the file's, and the chunks (each padded to an even size) tile it exactly.
std::string wavProblem(const Bytes& bytes) {
  if (!holdsAt(bytes, 0, "RIFF") || !holdsAt(bytes, 8, "WAVE")) return "no RIFF WAVE header";
  // The RIFF size leaves out the first 8 bytes (the tag and the size field itself), so a 44-byte
  // file must say 36.
  if (littleEndian(bytes, 4, 4) + 8 != bytes.size()) return "the RIFF size is not the file's";
  bool data = false;
  for (std::size_t at = 12; at < bytes.size();) {
    // With fewer than 8 bytes left, the next chunk's tag and size cannot both be read.
    if (bytes.size() - at < 8) return "a chunk's header is cut off";
    const std::uint64_t size = littleEndian(bytes, at + 4, 4);
    // A data chunk counts at any position; the order of chunks is not checked.
    data = data || holdsAt(bytes, at, "data");
    // Done in 64 bits so a size near 2^32 cannot wrap. An odd size gets one pad byte: a chunk at
    // 12 with size 5 makes the next one start at 12 + 8 + 5 + 1 = 26.
    const std::uint64_t next = at + 8 + size + (size & 1);
    if (next > bytes.size()) return "a chunk runs past the file's end";
    at = static_cast<std::size_t>(next);
  }
  return data ? "" : "no data chunk";
}

// The pages follow one another to the file's end, and the last one ends the stream.
std::string oggProblem(const Bytes& bytes) {
  constexpr std::size_t kPageHeaderBytes = 27;
  constexpr unsigned char kEndOfStream = 0x04;
  unsigned char lastType = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    // holdsAt checks its own bounds, so the header-length test only needs to cover the other 23
    // bytes.
    if (!holdsAt(bytes, at, "OggS") || bytes.size() - at < kPageHeaderBytes)
      return "no page where the one before ends";
    // The header's last byte is the segment count, and the segment table follows the header. The
    // body's length is the sum of the table, so entries 255 and 10 give a 265-byte body.
    const std::size_t segments = bytes[at + kPageHeaderBytes - 1];
    if (bytes.size() - at < kPageHeaderBytes + segments) return "a page's segment table is cut off";
    std::size_t body = 0;
    for (std::size_t k = 0; k < segments; ++k) body += bytes[at + kPageHeaderBytes + k];
    // Byte 5 holds the page's type flags. Only the last page's flags are kept, for the
    // end-of-stream test below.
    lastType = bytes[at + 5];
    at += kPageHeaderBytes + segments + body;
  }
  if (at == 0) return "no page";
  // If at is past the end, the last page's segment table claimed more body than the file holds.
  if (at != bytes.size()) return "the last page runs past the file's end";
  return (lastType & kEndOfStream) != 0 ? "" : "the last page does not end the stream";
}

// The file-properties object's file size is the file's.
std::string asfProblem(const Bytes& bytes) {
  constexpr std::array<unsigned char, 16> kFileProperties = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9,
                                                             0xCF, 0x11, 0x8E, 0xE4, 0x00, 0xC0,
                                                             0x0C, 0x20, 0x53, 0x65};
  // After the object's identifier and size, the file's own identifier, then the file size.
  constexpr std::size_t kFileSizeOffset = 16 + 8 + 16;
  // The first match anywhere in the file is taken as the object.
  const auto found =
      std::search(bytes.begin(), bytes.end(), kFileProperties.begin(), kFileProperties.end());
  // When nothing is found, at equals the file size, and the test below rejects that before any
  // read.
  const auto at = static_cast<std::size_t>(found - bytes.begin());
  if (found == bytes.end() || bytes.size() - at < kFileSizeOffset + 8)
    return "no file-properties object";
  return littleEndian(bytes, at + kFileSizeOffset, 8) == bytes.size()
             ? ""
             : "the header's file size is not the file's";
}

// An MP3 file's frames, after its ID3v2 tag and before an ID3v1 tag, each as its header says.
struct Mp3Frames {
  // The spans point into the Bytes given to mp3FramesOf, so they are valid only while that vector
  // lives.
  std::vector<std::span<const unsigned char>> frames;
  std::string problem;
};

// The frame's length in bytes from its header, or 0 when it is no MPEG audio layer III header.
std::size_t mp3FrameLength(std::uint32_t header) {
  constexpr std::array<int, 15> kMpeg1Kbps = {0,   32,  40,  48,  56,  64,  80, 96,
                                              112, 128, 160, 192, 224, 256, 320};
  constexpr std::array<int, 15> kMpeg2Kbps = {0,  8,  16, 24,  32,  40,  48, 56,
                                              64, 80, 96, 112, 128, 144, 160};
  constexpr std::array<std::array<int, 3>, 4> kRates = {
      {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}}};
  const unsigned version = header >> 19 & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  const unsigned layer = header >> 17 & 3;    // 1: layer III
  const unsigned kbpsIndex = header >> 12 & 15;
  const unsigned rateIndex = header >> 10 & 3;
  // Rejects a header with no full 11-bit sync, a reserved version, a layer other than III, a free
  // or bad bitrate index, or a reserved rate index. Because version 1 is rejected here, the
  // all-zero row of kRates is never read.
  if (header >> 21 != 0x7FF || version == 1 || layer != 1 || kbpsIndex == 0 || kbpsIndex == 15 ||
      rateIndex == 3) {
    return 0;
  }
  const bool mpeg1 = version == 3;
  const int kbps = (mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[kbpsIndex];
  const int rate = kRates[version][rateIndex];
  // For MPEG-1 at 128 kbps (index 9) and 44100 Hz (index 0): 144000 * 128 / 44100 = 417 by integer
  // division, plus the padding bit, gives 417 or 418 bytes.
  return static_cast<std::size_t>((mpeg1 ? 144000 : 72000) * kbps / rate) + (header >> 9 & 1);
}

Mp3Frames mp3FramesOf(const Bytes& bytes) {
  constexpr std::size_t kId3v2HeaderBytes = 10;
  constexpr std::size_t kId3v1Bytes = 128;
  std::size_t at = 0;
  if (holdsAt(bytes, 0, "ID3") && bytes.size() >= kId3v2HeaderBytes) {
    std::size_t size = 0;
    // The ID3v2 size is four 7-bit bytes: 00 00 02 01 gives 2 << 7 | 1 = 257, so the tag takes 10
    // + 257 bytes, plus 10 more when byte 5 flags a footer.
    for (std::size_t k = 6; k < kId3v2HeaderBytes; ++k) size = size << 7 | (bytes[k] & 0x7F);
    const bool footer = (bytes[5] & 0x10) != 0;
    at = kId3v2HeaderBytes + size + (footer ? kId3v2HeaderBytes : 0);
  }
  std::size_t end = bytes.size();
  // A trailing ID3v1 tag is only recognised when a whole 128 bytes remain after the ID3v2 tag.
  if (end >= at + kId3v1Bytes && holdsAt(bytes, end - kId3v1Bytes, "TAG")) end -= kId3v1Bytes;
  Mp3Frames result;
  while (at < end) {
    // Every early return drops the frames found so far, so a failed walk never hands back partial
    // frames.
    if (end - at < 4) return {{}, "a frame header is cut off"};
    const std::size_t length = mp3FrameLength(static_cast<std::uint32_t>(
        bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]));
    if (length == 0) return {{}, "no frame where the one before ends"};
    if (length > end - at) return {{}, "a frame runs past the file's end"};
    result.frames.emplace_back(&bytes[at], length);
    at += length;
  }
  // A file that holds only tags has no frames, and that counts as a problem too.
  if (result.frames.empty()) result.problem = "no frame";
  return result;
}

std::string containerProblem(const Bytes& bytes, const std::string& demuxer) {
  if (demuxer == "wav") return wavProblem(bytes);
  if (demuxer == "ogg") return oggProblem(bytes);
  if (demuxer == "asf") return asfProblem(bytes);
  // Any demuxer name other than the three above goes through the MP3 walk.
  return mp3FramesOf(bytes).problem;
}

std::string errorText(int status) {
  // Zero-filled, so the returned text is terminated even if av_strerror writes nothing.
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  av_strerror(status, text.data(), text.size());
  return text.data();
}

// Takes every frame the decoder has ready, each at the expected rate and channels; `end` is the
// status that says there is no more.
std::string drain(AVCodecContext& decoder, AVFrame& frame, const ExpectedOutput& expected,
                  int end) {
  for (;;) {
    const int status = avcodec_receive_frame(&decoder, &frame);
    // While packets are still being fed, end is EAGAIN (the decoder wants more input). After the
    // flush, end is AVERROR_EOF. Any other negative status is a failure.
    if (status == end) return {};
    if (status < 0) return "a frame does not decode: " + errorText(status);
    const int rate = frame.sample_rate;
    const int channels = frame.ch_layout.nb_channels;
    // The rate and channels are copied first, so the frame can be released before the checks and
    // reused on the next receive.
    av_frame_unref(&frame);
    if (expected.sampleRate != 0 && rate != expected.sampleRate)
      return "a frame's rate is " + std::to_string(rate);
    if (expected.channels != 0 && channels != expected.channels)
      return "a frame has " + std::to_string(channels) + " channels";
  }
}

// Fills the packet with the next one for the decoder; 0, AVERROR_EOF after the last, or an error.
using NextPacket = std::function<int(AVPacket&)>;

// Decodes every packet `next` gives, with the decoder's error detection at its strictest.
std::string decodeAll(const AVCodec& codec, const AVCodecParameters* parameters,
                      const ExpectedOutput& expected, const NextPacket& next) {
  const CodecContextPtr decoder(avcodec_alloc_context3(&codec));
  if (!decoder ||
      (parameters != nullptr && avcodec_parameters_to_context(decoder.get(), parameters) < 0)) {
    return "no decoder for its parameters";
  }
  // AV_EF_EXPLODE makes the decoder return an error when it detects damage, instead of hiding it.
  decoder->err_recognition = AV_EF_CRCCHECK | AV_EF_BITSTREAM | AV_EF_BUFFER | AV_EF_EXPLODE;
  if (avcodec_open2(decoder.get(), &codec, nullptr) < 0) return "the decoder does not open";
  const PacketPtr packet(av_packet_alloc());
  const FramePtr frame(av_frame_alloc());
  for (;;) {
    const int read = next(*packet);
    if (read == AVERROR_EOF) break;
    if (read < 0) return "a packet cannot be read: " + errorText(read);
    const int sent = avcodec_send_packet(decoder.get(), packet.get());
    // The packet object is reused on each call to next, so its reference is released right after
    // sending.
    av_packet_unref(packet.get());
    if (sent < 0) return "a packet does not decode: " + errorText(sent);
    if (std::string problem = drain(*decoder, *frame, expected, AVERROR(EAGAIN)); !problem.empty())
      return problem;
  }
  // A null packet puts the decoder into draining mode; the frames it still holds then come out
  // until AVERROR_EOF.
  avcodec_send_packet(decoder.get(), nullptr);
  return drain(*decoder, *frame, expected, AVERROR_EOF);
}

// Through libavformat's demuxer, its own error detection at its strictest too.
std::string demuxedProblem(const fs::path& file, const ExpectedOutput& expected) {
  AVFormatContext* opened = nullptr;
  AVDictionary* options = nullptr;
  // Asks the demuxer to detect errors as strictly as the decoder does.
  av_dict_set(&options, "err_detect", "crccheck+bitstream+buffer+explode", 0);
  const int status =
      avformat_open_input(&opened, file.c_str(), av_find_input_format(expected.demuxer), &options);
  // Frees whatever entries the open left unused in the dictionary, whether or not it succeeded.
  av_dict_free(&options);
  if (status < 0) return "libavformat does not open it: " + errorText(status);
  // Ownership is taken only after the open succeeds; a failed open leaves no context to free.
  const FormatContextPtr format(opened);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) return "its streams cannot be read";
  const AVCodec* codec = nullptr;
  const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (stream < 0 || codec == nullptr) return "no audio stream that decodes";
  const AVCodecParameters& parameters = *format->streams[stream]->codecpar;
  // The stream's declared rate and channels are checked before decoding; drain then checks each
  // decoded frame again.
  if (expected.sampleRate != 0 && parameters.sample_rate != expected.sampleRate)
    return "its rate is " + std::to_string(parameters.sample_rate);
  if (expected.channels != 0 && parameters.ch_layout.nb_channels != expected.channels)
    return "it has " + std::to_string(parameters.ch_layout.nb_channels) + " channels";
  return decodeAll(*codec, &parameters, expected, [&](AVPacket& packet) {
    for (;;) {
      const int read = av_read_frame(format.get(), &packet);
      // Packets of other streams are skipped. A negative read, including AVERROR_EOF, is passed on
      // as it is.
      if (read < 0 || packet.stream_index == stream) return read;
      av_packet_unref(&packet);
    }
  });
}

// Frame by frame as the walk over the file found them: libavformat's MP3 demuxer wants two
// frames after the first before it opens a file, so it refuses a short cut's output that is
// whole.
std::string mp3Problem(const Bytes& bytes, const ExpectedOutput& expected) {
  // outputProblem only calls this after the same walk found no problem, so the frame list here is
  // not empty.
  const Mp3Frames mp3 = mp3FramesOf(bytes);
  const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MP3);
  if (codec == nullptr) return "no MP3 decoder";
  std::size_t next = 0;
  // With no parameters, the decoder learns the rate and channels from the frame headers
  // themselves.
  return decodeAll(*codec, nullptr, expected, [&](AVPacket& packet) {
    if (next == mp3.frames.size()) return AVERROR_EOF;
    // Not reference-counted: the decoder takes a padded copy.
    packet.data = const_cast<std::uint8_t*>(mp3.frames[next].data());
    packet.size = static_cast<int>(mp3.frames[next].size());
    ++next;
    return 0;
  });
}

}  // namespace

std::string outputProblem(const fs::path& file, const ExpectedOutput& expected) {
  const Bytes bytes = bytesOf(file);
  if (std::string problem = containerProblem(bytes, expected.demuxer); !problem.empty())
    return problem;
  // The demuxer name is a const char*, so it is compared as a std::string to compare its text.
  if (std::string(expected.demuxer) == "mp3") return mp3Problem(bytes, expected);
  return demuxedProblem(file, expected);
}

}  // namespace tests::fuzz
