/*
 * Reads the header and each entry record field by field from the stream, in the order the format
 * lays them out. When any field fails, the whole record fails.
 */
#include "installer/archive/ArchiveRecords.h"

namespace installer {

namespace {

// A u8 length followed by that many bytes.
std::optional<std::string> readShortText(ArchiveStream& archive) {
  const auto length = archive.readU8();
  if (!length) return std::nullopt;
  return archive.readBytes(*length);
}

}  // namespace

std::optional<ArchiveHeader> readArchiveHeader(ArchiveStream& archive) {
  // All three fields are read before any is checked. A failed read does not move the stream, so
  // the later reads then return values that are thrown away.
  auto title = readShortText(archive);
  const auto entryCount = archive.readI16();
  const auto commentLength = archive.readI16();
  if (!title || !entryCount || !commentLength) return std::nullopt;
  // A negative CommentLength makes readBytes fail, so the header is refused rather than read with
  // an empty comment.
  auto comment = archive.readBytes(*commentLength);
  if (!comment) return std::nullopt;
  return ArchiveHeader{std::move(*title), *entryCount, std::move(*comment)};
}

std::optional<EntryRecord> readEntryRecord(ArchiveStream& archive) {
  auto name = readShortText(archive);
  if (!name) return std::nullopt;
  const auto packedSize = archive.readI32();
  const auto originalSize = archive.readI32();
  const auto fileDate = archive.readF64();
  // Fields after a failed one are read from an unmoved position, and any failure discards the
  // whole record.
  if (!packedSize || !originalSize || !fileDate) return std::nullopt;
  return EntryRecord{std::move(*name), *packedSize, *originalSize, *fileDate};
}

}  // namespace installer
