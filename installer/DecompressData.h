#pragma once
// Inflating one chunk with the one-shot uncompress of the compression library that the installer
// places at W/System/zcodec.dll. The function is bound from that file, by absolute path, when it
// is first called; it is never taken from a zlib that is linked into or already loaded by the
// program, so a missing or empty library makes every chunk fail as it should.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace installer {

// Capacities above this fail without allocating: no real chunk comes near it, and a hostile
// RawUpperBound must not make the installer allocate gigabytes.
inline constexpr std::int64_t kMaximumInflatedChunk = std::int64_t{64} << 20;

// zlib's result code for an output buffer that is too small.
inline constexpr int kBufferError = -5;

// Inflates data in place into a buffer sized from RawUpperBound (RawUpperBound + 1 % + 12,
// rounded halves to even). data becomes as many bytes as uncompress reports, whether or not it
// succeeded, and the result is uncompress's code (0 = success). A capacity that is negative or
// over kMaximumInflatedChunk gives kBufferError and an empty data. nullopt when uncompress cannot
// be called because the library is missing or unusable; data is then left as it was. The
// capacity costs nothing by itself: memory is spent on the bytes uncompress writes, not on what a
// chunk claims.
std::optional<int> DecompressData(std::vector<std::byte>& data, std::int32_t RawUpperBound);

}  // namespace installer
