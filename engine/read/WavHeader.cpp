#include "engine/read/WavHeader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/read/FileRead.h"

namespace engine::wav {
namespace {

constexpr std::uint32_t fourCc(std::string_view name) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(name[3])) << 24;
}

std::uint32_t le16(const std::uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }
std::uint32_t le32(const std::uint8_t* bytes) { return le16(bytes) | le16(bytes + 2) << 16; }

constexpr std::uint32_t kIntegerTag = 0x0001;
constexpr std::uint32_t kFloatTag = 0x0003;
constexpr std::uint32_t kExtensibleTag = 0xFFFE;
constexpr std::int64_t kLongestFormatChunk = 64;
// The channel counts libswresample converts (its SWR_CH_MAX).
constexpr int kMostChannels = 64;
// FFmpeg reads a broadcast extension's fixed part whatever size the chunk states, and fails the
// whole file where that part or the coding history after it cannot be read.
constexpr std::int64_t kBroadcastFixedPart = 602;
constexpr std::int64_t kLongestBroadcastExtension = std::int64_t{1} << 20;
// FFmpeg looks this far into the data of integer PCM for S/PDIF framing.
constexpr std::size_t kSpdifProbeBytes = std::size_t{1} << 16;
// The first two words of an IEC 61937 burst preamble as they lie in a little-endian file.
constexpr std::array<std::uint8_t, 4> kSpdifSync = {0x72, 0xF8, 0x1F, 0x4E};
// Bytes 4..15 of the KSDATAFORMAT_SUBTYPE GUIDs; bytes 0..3 hold the format tag.
constexpr std::array<std::uint8_t, 12> kSubformatBase = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                                         0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct Format {
  PcmEncoding encoding = PcmEncoding::Signed16;
  std::uint32_t tag = 0;  // kIntegerTag or kFloatTag, after the extensible wrapper
  int sampleRate = 0;
  int channels = 0;
  int bytesPerFrame = 0;
  std::int64_t bytesPerSecond = 0;
};

// The encoding FFmpeg's WAV reader picks for a tag and a bit depth (whole bytes for integers,
// exactly 32 or 64 bits for floats); nullopt for any it reads otherwise, 64-bit integers
// included.
std::optional<PcmEncoding> encodingOf(std::uint32_t tag, std::uint32_t bits) {
  if (tag == kFloatTag) {
    if (bits == 32) return PcmEncoding::Float32;
    if (bits == 64) return PcmEncoding::Float64;
    return std::nullopt;
  }
  if (bits == 0 || bits > 32) return std::nullopt;
  constexpr PcmEncoding kByWholeBytes[] = {PcmEncoding::Unsigned8, PcmEncoding::Signed16,
                                           PcmEncoding::Signed24, PcmEncoding::Signed32};
  return kByWholeBytes[(bits + 7) / 8 - 1];
}

// The 'fmt ' chunk's body: WAVE_FORMAT_PCM or WAVE_FORMAT_IEEE_FLOAT, bare or inside
// WAVE_FORMAT_EXTENSIBLE, with no codec data after it (FFmpeg turns some of that into other
// formats), every frame the channels' samples and nothing more.
std::optional<Format> parseFormat(const std::uint8_t* body, std::int64_t size) {
  if (size < 16) return std::nullopt;
  std::uint32_t tag = le16(body);
  std::uint32_t bits = le16(body + 14);
  const std::int64_t extraSize =
      size >= 18 ? std::min<std::int64_t>(le16(body + 16), size - 18) : 0;
  if (tag == kExtensibleTag) {
    if (extraSize != 22) return std::nullopt;
    const std::uint8_t* extension = body + 18;
    if (const std::uint32_t validBits = le16(extension); validBits != 0) bits = validBits;
    const std::uint32_t channelMask = le32(extension + 2);
    const std::uint8_t* subformat = extension + 6;
    if (!std::equal(kSubformatBase.begin(), kSubformatBase.end(), subformat + 4))
      return std::nullopt;
    tag = le32(subformat);
    // A mask naming other than the stated number of channels makes FFmpeg count them otherwise.
    if (channelMask != 0 && std::popcount(channelMask) != static_cast<int>(le16(body + 2)))
      return std::nullopt;
  } else if (extraSize != 0) {
    return std::nullopt;
  }
  if (tag != kIntegerTag && tag != kFloatTag) return std::nullopt;
  const auto encoding = encodingOf(tag, bits);
  if (!encoding) return std::nullopt;

  Format format;
  format.encoding = *encoding;
  format.tag = tag;
  format.channels = static_cast<int>(le16(body + 2));
  const std::uint32_t rate = le32(body + 4);
  format.bytesPerSecond = le32(body + 8);
  format.bytesPerFrame = static_cast<int>(le16(body + 12));
  if (format.channels < 1 || format.channels > kMostChannels || rate < 1 || rate > INT_MAX ||
      format.bytesPerFrame != format.channels * bytesPerSample(*encoding)) {
    return std::nullopt;
  }
  format.sampleRate = static_cast<int>(rate);
  return format;
}

struct Chunk {
  std::uint32_t id = 0;
  std::int64_t size = 0;
  std::int64_t body = 0;  // offset of its first byte
};

std::optional<Chunk> chunkAt(int fd, std::int64_t offset) {
  std::uint8_t header[8];
  if (readAt(fd, offset, header, sizeof header) != sizeof header) return std::nullopt;
  return Chunk{le32(header), le32(header + 4), offset + 8};
}

// Once the data chunk is read to its end, FFmpeg walks on from there (with no pad byte skipped)
// looking for another data chunk, and reads on in it.
bool dataChunkFollows(int fd, std::int64_t offset, std::int64_t fileSize) {
  while (offset + 4 <= fileSize) {
    std::uint8_t header[8] = {};
    readAt(fd, offset, header, sizeof header);
    if (le32(header) == fourCc("data")) return true;
    const std::int64_t size = le32(header + 4);
    offset += 8 + size + (size & 1);
  }
  return false;
}

bool startsSpdifFraming(int fd, std::int64_t dataStart) {
  std::vector<std::uint8_t> probe(kSpdifProbeBytes);
  probe.resize(readAt(fd, dataStart, probe.data(), probe.size()));
  return std::search(probe.begin(), probe.end(), kSpdifSync.begin(), kSpdifSync.end()) !=
         probe.end();
}

}  // namespace

std::optional<PcmLayout> readPlainPcmLayout(int fd, std::int64_t fileSize) {
  std::uint8_t riff[12];
  if (readAt(fd, 0, riff, sizeof riff) != sizeof riff || le32(riff) != fourCc("RIFF") ||
      le32(riff + 8) != fourCc("WAVE")) {
    return std::nullopt;
  }

  // The chunks as FFmpeg walks them: from one to the next (padded to an even offset) until one
  // reaches the end of the file, or until a data chunk whose end is not recorded.
  std::optional<Format> format;
  std::optional<Chunk> data;
  bool factChunk = false;
  for (std::int64_t offset = 12; offset + 8 <= fileSize;) {
    const auto chunk = chunkAt(fd, offset);
    if (!chunk) return std::nullopt;
    std::int64_t next = chunk->body + chunk->size;
    switch (chunk->id) {
      case fourCc("fmt "): {
        if (format || chunk->size > kLongestFormatChunk || next > fileSize) return std::nullopt;
        std::uint8_t body[kLongestFormatChunk];
        if (readAt(fd, chunk->body, body, static_cast<std::size_t>(chunk->size)) !=
            static_cast<std::size_t>(chunk->size)) {
          return std::nullopt;
        }
        format = parseFormat(body, chunk->size);
        if (!format) return std::nullopt;
        break;
      }
      case fourCc("data"):
        if (!format || data) return std::nullopt;
        data = chunk;
        if (chunk->size == 0 || chunk->size == 0xFFFF'FFFF) next = INT64_MAX;
        break;
      case fourCc("fact"):
        factChunk = true;
        break;
      case fourCc("LIST"):
      case fourCc("list"):
        if (chunk->size < 4) return std::nullopt;
        break;
      case fourCc("bext"):
        if (chunk->size > kLongestBroadcastExtension ||
            chunk->body + std::max(chunk->size, kBroadcastFixedPart) > fileSize) {
          return std::nullopt;
        }
        break;
      case fourCc("SMV0"):
      case fourCc("XMA2"):
        return std::nullopt;
      default:
        break;
    }
    if (next >= fileSize) break;
    offset = next + (next & 1);
  }
  if (!format || !data) return std::nullopt;

  PcmLayout layout;
  layout.encoding = format->encoding;
  layout.sampleRate = format->sampleRate;
  layout.channels = format->channels;
  layout.bytesPerFrame = format->bytesPerFrame;
  layout.dataStart = data->body;
  const bool sizeRecorded = data->size != 0 && data->size != 0xFFFF'FFFF;
  layout.dataEnd = sizeRecorded ? data->body + data->size : INT64_MAX;
  if (sizeRecorded && data->size < format->bytesPerFrame) return std::nullopt;

  if (layout.dataEnd <= fileSize) {
    if (dataChunkFollows(fd, layout.dataEnd, fileSize)) return std::nullopt;
  } else {
    // FFmpeg then takes the length from a 'fact' chunk, or else from the stated byte rate over
    // the rest of the file: only the latter, with a true byte rate, is the file's length.
    if (factChunk ||
        format->bytesPerSecond != std::int64_t{format->sampleRate} * format->bytesPerFrame ||
        format->bytesPerSecond > INT_MAX / 8) {
      return std::nullopt;
    }
  }
  if (format->tag == kIntegerTag && startsSpdifFraming(fd, layout.dataStart)) return std::nullopt;
  return layout;
}

}  // namespace engine::wav
