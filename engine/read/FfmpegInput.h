#pragma once
// One file opened with FFmpeg: its demuxer, its audio stream and, when asked for, that stream's
// decoder. Only the local file protocol is allowed, so a name can never reach out elsewhere.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/read/FfmpegHandles.h"

namespace engine::ffmpeg {

struct Input {
  FormatContextPtr format;
  CodecContextPtr decoder;  // null when opened without one
  AVStream* stream = nullptr;
  std::int64_t dataStart = 0;  // byte offset where the demuxer left the file after its header
};

// Fails (nullopt, reason in *error) when FFmpeg's probe names another demuxer than demuxerName
// (so content must match what the caller expects), when there is no audio stream, or when the
// stream has no decoder or no valid rate and channel count.
std::optional<Input> openInput(const std::filesystem::path& path, std::string_view demuxerName,
                               bool withDecoder, std::string* error);

// Whether the codec is one of FFmpeg's plain PCM sample layouts.
bool isPcm(AVCodecID codec);

// The stream's first timestamp, 0 when unknown.
std::int64_t startTimestamp(const AVStream& stream);

}  // namespace engine::ffmpeg
