#pragma once
// The layout of the archive appended to the installer's program file. All integers are
// little-endian; the only positions stored are 1-based, as the installer counts file positions.
//
//   program image
//   ArchiveHeader: TitleLength u8, Title, EntryCount i16, CommentLength i16, Comment
//   EntryCount x (EntryRecord, chunk stream)
//   ArchiveTrailer: ArchiveStart i32 (file offset of the header + 1)
//
//   EntryRecord: NameLength u8, Name, then PackedSize i32, OriginalSize i32, FileDate f64
//   chunk stream: chunks of (PackedUpperBound i32, RawUpperBound i32, |PackedUpperBound| + 1 bytes
//   of one zlib stream), then an EndMark i32 0. A negative PackedUpperBound marks a scrambled
//   chunk.
//
// Texts (Title, Comment, Name) are Windows-1256; a Name may carry folder parts separated by "\".

#include <cstdint>

namespace installer {

inline constexpr int kTrailerSize = 4;
// PackedSize, OriginalSize and FileDate, read as one record.
inline constexpr int kEntryRecordSize = 16;
// PackedUpperBound and RawUpperBound.
inline constexpr int kChunkHeaderSize = 8;
inline constexpr std::int32_t kEndMark = 0;
// The inflated size of every chunk of an entry but its last, as the shipped archive is packed.
inline constexpr std::int32_t kChunkSize = 262'145;

}  // namespace installer
