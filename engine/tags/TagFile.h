#pragma once
// Reading and writing the four tag texts with TagLib, in each output format's own tag: ID3v2 in
// MP3, the Vorbis comment in OGG, RIFF INFO in WAV and the ASF attributes in WMA.

#include <filesystem>
#include <optional>

#include "engine/tags/TagFields.h"

namespace engine {

enum class TagFormat { Id3v2, VorbisComment, RiffInfo, Asf };

// By the file's extension (".mp3", ".ogg", ".wav", ".wma", in any letter case).
std::optional<TagFormat> tagFormatForPath(const std::filesystem::path& path);

// The file's tag texts (empty texts when it has no tag); nullopt when the file is missing or not
// of that format.
std::optional<TagFields> readTags(const std::filesystem::path& path, TagFormat format);

// Replaces the four texts of the file's tag, creating the tag when absent; other fields and other
// tags stay. An empty text removes that field. The tagged file replaces the untagged one whole,
// flushed to the disk: when the tags cannot be written (a full disk, a read-only file or folder)
// the untagged file stays as it was and the result is false, errno then set to the system's error
// where the system refused, else 0. A WMA's file-properties object then states the tagged file's
// size.
bool writeTags(const std::filesystem::path& path, TagFormat format, const TagFields& tags);

}  // namespace engine
