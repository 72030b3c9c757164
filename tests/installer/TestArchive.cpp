/*
 * Encodes TestArchive values into the byte layout the installer reads, for appending after a
 * program image. The header holds a one-byte title length and the title, a 16-bit entry count, a
 * 16-bit comment length and the comment. Each entry follows as a one-byte name length, the name,
 * 32-bit packed and original sizes, an 8-byte date, then its chunk stream. The archive ends with a
 * 32-bit start offset. Every optional field in the structs replaces the value build would
 * otherwise compute, so tests can write counts, sizes and offsets that disagree with the data.
 */
#include "TestArchive.h"

#include <cstring>
#include <stdexcept>

#include <zlib.h>

namespace installer::test {

namespace {

// Writes the value's bytes in the host's byte order; memcpy keeps this free of alignment and
// aliasing concerns.
template <class Value>
void append(std::string& out, Value value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out.append(bytes, sizeof value);
}

}  // namespace

TestChunk chunkOf(std::string_view raw) {
  // compressBound gives the worst-case size; compress2 lowers length to the bytes it used, and the
  // string is cut to that below.
  uLongf length = compressBound(raw.size());
  std::string packed(length, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                reinterpret_cast<const Bytef*>(raw.data()), raw.size(),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("compress2 failed");
  }
  packed.resize(length);
  // Both bounds are stored as a size minus one: a 10-byte stream of 30 raw bytes gives 9 and 29.
  return {packed, static_cast<std::int32_t>(length - 1), static_cast<std::int32_t>(raw.size() - 1)};
}

TestChunk scrambled(TestChunk chunk) {
  constexpr std::string_view kPassPhrase = "not known to the installer";
  for (std::size_t i = 0; i < chunk.data.size(); ++i)
    chunk.data[i] ^= kPassPhrase[i % kPassPhrase.size()];
  // A negative packed bound is what marks the chunk as scrambled.
  chunk.PackedUpperBound = -chunk.PackedUpperBound;
  return chunk;
}

TestEntry entryOf(std::string Name, std::string_view contents, std::size_t chunkSize) {
  TestEntry entry{std::move(Name), {}, {}, static_cast<std::int32_t>(contents.size()), true};
  // With the default chunkSize, 600000 bytes give chunks of 262145, 262145 and 75710 bytes; empty
  // contents give no chunk at all.
  for (std::size_t offset = 0; offset < contents.size(); offset += chunkSize) {
    entry.chunks.push_back(chunkOf(contents.substr(offset, chunkSize)));
  }
  return entry;
}

TestArchive archiveOf(std::vector<TestEntry> entries) {
  return TestArchive{"", "", std::move(entries), {}, {}, {}};
}

std::string build(const TestArchive& archive, std::size_t imageSize) {
  std::string out;
  // The cast keeps only the low 8 bits of the title length.
  append<std::uint8_t>(out, static_cast<std::uint8_t>(archive.Title.size()));
  out += archive.Title;
  append<std::int16_t>(
      out, archive.EntryCount.value_or(static_cast<std::int16_t>(archive.entries.size())));
  append<std::int16_t>(
      out, archive.CommentLength.value_or(static_cast<std::int16_t>(archive.Comment.size())));
  out += archive.Comment;
  for (const auto& entry : archive.entries) {
    std::string stream;
    for (const auto& chunk : entry.chunks) {
      append(stream, chunk.PackedUpperBound);
      append(stream, chunk.RawUpperBound);
      stream += chunk.data;
    }
    // The zero end word is added to the stream before its size is taken, so the default PackedSize
    // counts it.
    if (entry.endMark) append<std::int32_t>(stream, 0);
    append<std::uint8_t>(out, static_cast<std::uint8_t>(entry.Name.size()));
    out += entry.Name;
    append(out, entry.PackedSize.value_or(static_cast<std::int32_t>(stream.size())));
    append(out, entry.OriginalSize);
    append(out, 45000.5);  // FileDate: the installer does not apply it
    out += stream;
  }
  // The default start is one past the image size: a 4096-byte image gives 4097.
  append(out, archive.ArchiveStart.value_or(static_cast<std::int32_t>(imageSize + 1)));
  return out;
}

}  // namespace installer::test
