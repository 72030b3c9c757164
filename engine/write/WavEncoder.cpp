// RIFF WAVE with a PCM "fmt " chunk: 16-bit signed or 8-bit unsigned samples, little-endian.

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "engine/write/Encoder.h"

namespace engine {

namespace {

// The 16-bit path hands the caller's int16 array straight to fwrite, so those bytes are
// little-endian samples only because the machine is.
static_assert(std::endian::native == std::endian::little, "samples are written as stored");

// 44 is 12 bytes of RIFF header, 24 of the fmt chunk and 8 of the data chunk's header; the RIFF
// size field is then 36 plus the padded data, which is why kLargestData leaves room for 36 and one
// pad byte.
constexpr long kHeaderBytes = 44;
constexpr std::uint16_t kPcmFormatTag = 1;
// The RIFF size field counts everything after its own 8 bytes in 32 bits.
constexpr std::uint64_t kLargestData = std::numeric_limits<std::uint32_t>::max() - 36 - 1;
// Eight-bit output is converted in pieces of 32768 frames, so eightBit_ never holds more than that
// times the channel count.
constexpr std::int64_t kPieceFrames = 1 << 15;

class Bytes {
 public:
  void text(const char* fourCharacters) {
    bytes_.insert(bytes_.end(), fourCharacters, fourCharacters + 4);
  }
  void u16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void u32(std::uint32_t value) {
    u16(static_cast<std::uint16_t>(value));
    u16(static_cast<std::uint16_t>(value >> 16));
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class WavEncoder final : public Encoder {
 public:
  WavEncoder(std::FILE* file, const OutputFormat& format) : file_(file), format_(format) {}

  // Writes a header that counts no data; finish() rewrites it in place once the size is known, so
  // the stream must allow seeking back to 0.
  bool start() { return writeHeader(); }

  bool encode(const std::int16_t* interleaved, std::int64_t frames) override {
    if (format_.bitsPerSample == 16) return append(interleaved, frames * format_.channels * 2);
    for (std::int64_t done = 0; done < frames;) {
      const std::int64_t piece = std::min(kPieceFrames, frames - done);
      const std::int64_t samples = piece * format_.channels;
      eightBit_.resize(static_cast<std::size_t>(samples));
      const std::int16_t* source = interleaved + done * format_.channels;
      for (std::int64_t i = 0; i < samples; ++i) {
        // Keeps the high byte and shifts it to unsigned: -32768 gives 0, 0 gives 128 and 32767
        // gives 255.
        eightBit_[i] = static_cast<std::uint8_t>((source[i] >> 8) + 128);
      }
      if (!append(eightBit_.data(), samples)) return false;
      done += piece;
    }
    return true;
  }

  bool finish() override {
    // A chunk of odd size is followed by one pad byte that its size does not count.
    if (dataBytes_ % 2 != 0 && std::fputc(0, file_) == EOF) return false;
    // The new header has the same 44 bytes as the first, so it overwrites only that one and leaves
    // the data and pad byte as written.
    return std::fseek(file_, 0, SEEK_SET) == 0 && writeHeader() && std::fflush(file_) == 0;
  }

 private:
  bool append(const void* data, std::int64_t bytes) {
    // Checked before writing, so a block that would push the data past what the size fields can
    // hold is refused whole and none of it reaches the file.
    if (dataBytes_ + static_cast<std::uint64_t>(bytes) > kLargestData) return false;
    if (std::fwrite(data, 1, static_cast<std::size_t>(bytes), file_) !=
        static_cast<std::size_t>(bytes)) {
      return false;
    }
    dataBytes_ += static_cast<std::uint64_t>(bytes);
    return true;
  }

  bool writeHeader() {
    const auto data = static_cast<std::uint32_t>(dataBytes_);
    // Example: 1001 data bytes give padded 1002 and a RIFF size of 36 + 1002 = 1038, while the
    // data field stays 1001.
    const std::uint32_t padded = data + data % 2;
    // Bytes per frame: stereo 16-bit gives 4, so 44100 Hz makes a byte rate of 176400.
    const auto blockAlign =
        static_cast<std::uint16_t>(format_.channels * format_.bitsPerSample / 8);
    Bytes header;
    header.text("RIFF");
    header.u32(kHeaderBytes - 8 + padded);
    header.text("WAVE");
    header.text("fmt ");
    header.u32(16);
    header.u16(kPcmFormatTag);
    header.u16(static_cast<std::uint16_t>(format_.channels));
    header.u32(static_cast<std::uint32_t>(format_.sampleRate));
    header.u32(static_cast<std::uint32_t>(format_.sampleRate) * blockAlign);
    header.u16(blockAlign);
    header.u16(static_cast<std::uint16_t>(format_.bitsPerSample));
    header.text("data");
    header.u32(data);
    return std::fwrite(header.bytes().data(), 1, header.bytes().size(), file_) ==
           header.bytes().size();
  }

  std::FILE* file_;
  OutputFormat format_;
  std::uint64_t dataBytes_ = 0;
  std::vector<std::uint8_t> eightBit_;
};

}  // namespace

std::unique_ptr<Encoder> createWavEncoder(std::FILE* file, const OutputFormat& format,
                                          WriteFailure* failure) {
  auto encoder = std::make_unique<WavEncoder>(file, format);
  if (!encoder->start()) {
    if (failure != nullptr) failure->reason = "cannot write the WAV header";
    return nullptr;
  }
  return encoder;
}

}  // namespace engine
