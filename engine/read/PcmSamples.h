#pragma once
// Sample encodings of uncompressed audio and their conversion to signed 16-bit exactly as FFmpeg's
// PCM decoders followed by libswresample convert them, so that a file read without FFmpeg gives
// the very samples it would give through FFmpeg.

#include <cstddef>
#include <cstdint>

namespace engine {

enum class PcmEncoding { Unsigned8, Signed16, Signed24, Signed32, Float32, Float64 };

int bytesPerSample(PcmEncoding encoding);

// Converts `count` little-endian samples at `source` into `target`:
// - unsigned 8-bit: (x - 128) x 256;
// - signed 24 and 32-bit: the top 16 bits (a right shift, rounding towards minus infinity);
// - float: x x 32768 rounded to the nearest integer (halves to even), clipped to 16 bits (beyond
//   32-bit integers as libswresample's conversion leaves it).
// Signed 16-bit samples are copied.
void convertToSigned16(PcmEncoding encoding, const std::uint8_t* source, std::size_t count,
                       std::int16_t* target);

}  // namespace engine
