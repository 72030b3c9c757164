#pragma once
// Builds archives for the installer's tests, including ones no honest packer would write:
// scrambled chunks, wrong bounds and sizes, bad counts and trailers. Independent of the packer, so
// the reader is checked against the format and not against another implementation of it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer::test {

struct TestChunk {
  std::string data;  // the bytes stored after the header
  std::int32_t PackedUpperBound = 0;
  std::int32_t RawUpperBound = 0;
};

// One zlib stream of raw at the best compression, with honest bounds.
TestChunk chunkOf(std::string_view raw);
// The same chunk XORed with a pass phrase and marked scrambled (negative PackedUpperBound).
TestChunk scrambled(TestChunk chunk);

struct TestEntry {
  std::string Name;  // Windows-1256, "\" between folder parts
  std::vector<TestChunk> chunks;
  std::optional<std::int32_t> PackedSize;  // default: what the chunks take
  std::int32_t OriginalSize = 0;
  bool endMark = true;
};

// contents cut into chunks of chunkSize bytes (an empty file has no chunk).
TestEntry entryOf(std::string Name, std::string_view contents, std::size_t chunkSize = 262'145);

struct TestArchive {
  std::string Title;
  std::string Comment;
  std::vector<TestEntry> entries;
  std::optional<std::int16_t> EntryCount;     // default: entries.size()
  std::optional<std::int16_t> CommentLength;  // default: Comment.size()
  std::optional<std::int32_t> ArchiveStart;   // default: right after the program image
};

// An archive of these entries, with no title and no comment.
TestArchive archiveOf(std::vector<TestEntry> entries);

// The archive and its trailer, to be appended to a program image of imageSize bytes.
std::string build(const TestArchive& archive, std::size_t imageSize);

}  // namespace installer::test
