#include "engine/tags/TagFile.h"

#include <taglib/asffile.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

TagLib::String fromUtf8(const std::string& text) {
  return TagLib::String(text, TagLib::String::UTF8);
}
std::string toUtf8(const TagLib::String& text) { return text.to8Bit(true); }

TagFields fieldsOf(const TagLib::Tag* tag) {
  if (tag == nullptr) return {};
  return {toUtf8(tag->title()), toUtf8(tag->artist()), toUtf8(tag->album()),
          toUtf8(tag->comment())};
}

void assign(TagLib::Tag& tag, const TagFields& fields) {
  tag.setTitle(fromUtf8(fields.title));
  tag.setArtist(fromUtf8(fields.artist));
  tag.setAlbum(fromUtf8(fields.album));
  tag.setComment(fromUtf8(fields.comments));
}

// Opens the file as File and runs `use` on it when it holds audio of that format. TagLib alone
// accepts some files with no audio in them (any bytes named .mp3), so the audio properties must
// show a sampling rate too: tagging never writes into a file that is not audio.
template <class File, class Use>
auto withFile(const std::filesystem::path& path, Use use) -> decltype(use(std::declval<File&>())) {
  File file(path.c_str(), true, TagLib::AudioProperties::Fast);
  if (!file.isValid() || file.audioProperties() == nullptr ||
      file.audioProperties()->sampleRate() <= 0) {
    return {};
  }
  return use(file);
}

}  // namespace

std::optional<TagFormat> tagFormatForPath(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".mp3") return TagFormat::Id3v2;
  if (extension == ".ogg") return TagFormat::VorbisComment;
  if (extension == ".wav") return TagFormat::RiffInfo;
  if (extension == ".wma") return TagFormat::Asf;
  return std::nullopt;
}

std::optional<TagFields> readTags(const std::filesystem::path& path, TagFormat format) {
  using Result = std::optional<TagFields>;
  switch (format) {
    case TagFormat::Id3v2:
      return withFile<TagLib::MPEG::File>(
          path, [](TagLib::MPEG::File& file) -> Result { return fieldsOf(file.ID3v2Tag()); });
    case TagFormat::VorbisComment:
      return withFile<TagLib::Ogg::Vorbis::File>(
          path, [](TagLib::Ogg::Vorbis::File& file) -> Result { return fieldsOf(file.tag()); });
    case TagFormat::RiffInfo:
      return withFile<TagLib::RIFF::WAV::File>(
          path, [](TagLib::RIFF::WAV::File& file) -> Result { return fieldsOf(file.InfoTag()); });
    case TagFormat::Asf:
      return withFile<TagLib::ASF::File>(
          path, [](TagLib::ASF::File& file) -> Result { return fieldsOf(file.tag()); });
  }
  return std::nullopt;
}

bool writeTags(const std::filesystem::path& path, TagFormat format, const TagFields& tags) {
  switch (format) {
    case TagFormat::Id3v2:
      return withFile<TagLib::MPEG::File>(path, [&](TagLib::MPEG::File& file) {
        assign(*file.ID3v2Tag(true), tags);
        return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v3);
      });
    case TagFormat::VorbisComment:
      return withFile<TagLib::Ogg::Vorbis::File>(path, [&](TagLib::Ogg::Vorbis::File& file) {
        assign(*file.tag(), tags);
        return file.save();
      });
    case TagFormat::RiffInfo:
      return withFile<TagLib::RIFF::WAV::File>(path, [&](TagLib::RIFF::WAV::File& file) {
        assign(*file.InfoTag(), tags);
        return file.save(TagLib::RIFF::WAV::File::Info, TagLib::File::StripNone);
      });
    case TagFormat::Asf:
      return withFile<TagLib::ASF::File>(path, [&](TagLib::ASF::File& file) {
        assign(*file.tag(), tags);
        return file.save();
      });
  }
  return false;
}

}  // namespace engine
