/*
 * Builds the installer's appended archive in memory: a header (title length byte and title, 16-bit
 * entry count, 16-bit comment length and comment), each entry in order, then a 32-bit trailer
 * holding imageSize + 1. An entry is its name length byte, name, packed stream size, raw size,
 * date and chunk stream. Integers are copied in native order, which the static_assert requires to
 * be little-endian. Every length passes through checkedField, which throws PackError instead of
 * truncating.
 */
#include "tools/ArchiveWriter.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include <zlib.h>

#include "installer/archive/ArchiveFormat.h"
#include "installer/archive/EntryName.h"

namespace tools {

namespace {

// append copies a value's bytes as they lie in memory, so a big-endian build fails here instead of
// writing a wrong file.
static_assert(std::endian::native == std::endian::little,
              "the archive's integers are little-endian");

template <class Value>
void append(std::vector<std::byte>& out, Value value) {
  // Writes sizeof Value bytes: 1 for a uint8_t, 4 for an int32_t, 8 for the double date.
  const auto* bytes = reinterpret_cast<const std::byte*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof value);
}

void appendBytes(std::vector<std::byte>& out, std::span<const std::byte> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void appendText(std::vector<std::byte>& out, const std::string& text) {
  appendBytes(out, std::as_bytes(std::span(text)));
}

// Checks only the upper bound, since the value is unsigned: for uint8_t a 255-byte name passes and
// 256 throws; for int16_t, 32768 entries throw.
template <class Field>
Field checkedField(std::uint64_t value, const std::string& what) {
  if (value > static_cast<std::uint64_t>(std::numeric_limits<Field>::max())) {
    throw PackError(what + " is too large for the archive");
  }
  return static_cast<Field>(value);
}

std::vector<std::byte> compressChunk(std::span<const std::byte> raw) {
  // compressBound is the worst case, so compress2 has room; it updates length to the real size,
  // which the resize below keeps.
  uLongf length = compressBound(raw.size());
  std::vector<std::byte> packed(length);
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                reinterpret_cast<const Bytef*>(raw.data()), raw.size(),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw PackError("zlib could not compress a chunk");
  }
  packed.resize(length);
  return packed;
}

// The chunk stream of one entry: its chunks and the end mark.
std::vector<std::byte> chunkStream(std::span<const std::byte> contents) {
  std::vector<std::byte> stream;
  // Contents of kChunkSize + 1 bytes give two chunks, the second one byte long; empty contents
  // give no chunk, only the end mark.
  for (std::size_t offset = 0; offset < contents.size(); offset += installer::kChunkSize) {
    const auto raw = contents.subspan(
        offset, std::min<std::size_t>(installer::kChunkSize, contents.size() - offset));
    const auto packed = compressChunk(raw);
    // Both sizes are stored minus one, so a one-byte raw chunk is written as 0; raw is never empty
    // inside the loop.
    append<std::int32_t>(stream, static_cast<std::int32_t>(packed.size() - 1));
    append<std::int32_t>(stream, static_cast<std::int32_t>(raw.size() - 1));
    appendBytes(stream, packed);
  }
  append<std::int32_t>(stream, installer::kEndMark);
  return stream;
}

void appendEntry(std::vector<std::byte>& archive, const PackedEntry& entry) {
  // The installer's own name rule is applied before anything is compressed or written.
  if (!installer::safeRelativePath(entry.ansiName)) {
    throw PackError("the installer would refuse the entry name \"" + entry.ansiName + "\"");
  }
  // The whole stream is built first, because its size precedes it in the entry.
  const auto stream = chunkStream(entry.contents);
  append(archive,
         checkedField<std::uint8_t>(entry.ansiName.size(), "entry name " + entry.ansiName));
  appendText(archive, entry.ansiName);
  append(archive, checkedField<std::int32_t>(stream.size(), "packed size of " + entry.ansiName));
  append(archive, checkedField<std::int32_t>(entry.contents.size(), "size of " + entry.ansiName));
  append(archive, entry.fileDate);
  appendBytes(archive, stream);
}

}  // namespace

std::vector<std::byte> packArchive(const std::string& ansiTitle, const std::string& ansiComment,
                                   const std::vector<PackedEntry>& entries, std::size_t imageSize) {
  if (entries.empty()) throw PackError("an archive needs at least one entry");
  // Checked before any entry is compressed; an image of 1000 bytes gives 1001, the 1-based
  // position of the archive's first byte after it.
  const auto archiveStart = checkedField<std::int32_t>(imageSize + 1, "the program image");

  std::vector<std::byte> archive;
  append(archive, checkedField<std::uint8_t>(ansiTitle.size(), "the title"));
  appendText(archive, ansiTitle);
  append(archive, checkedField<std::int16_t>(entries.size(), "the number of entries"));
  append(archive, checkedField<std::int16_t>(ansiComment.size(), "the comment"));
  appendText(archive, ansiComment);
  for (const auto& entry : entries) appendEntry(archive, entry);
  append(archive, archiveStart);
  return archive;
}

}  // namespace tools
