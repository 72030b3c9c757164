#include "engine/tags/TagFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <string>
#include <type_traits>

#include <taglib/asffile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>
#include <taglib/tfilestream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>

#include "engine/tags/AsfFileSize.h"
#include "engine/tags/DescriptorStream.h"
#include "winport/machine/CommittedFile.h"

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

// TagLib's MPEG file alone takes its ID3v2 frame factory before the other arguments.
template <class File>
std::unique_ptr<File> openAs(TagLib::IOStream& stream) {
  if constexpr (std::is_same_v<File, TagLib::MPEG::File>) {
    return std::make_unique<File>(&stream, TagLib::ID3v2::FrameFactory::instance(), true,
                                  TagLib::AudioProperties::Fast);
  } else {
    return std::make_unique<File>(&stream, true, TagLib::AudioProperties::Fast);
  }
}

// Opens the stream as File and runs `use` on it when it holds audio of that format. TagLib alone
// accepts some files with no audio in them (any bytes named .mp3), so the audio properties must
// show a sampling rate too: tagging never writes into a file that is not audio.
template <class File, class Use>
auto withFile(TagLib::IOStream& stream, Use use) -> decltype(use(std::declval<File&>())) {
  const std::unique_ptr<File> file = openAs<File>(stream);
  if (!file->isValid() || file->audioProperties() == nullptr ||
      file->audioProperties()->sampleRate() <= 0) {
    return {};
  }
  return use(*file);
}

bool saveTags(TagLib::IOStream& stream, TagFormat format, const TagFields& tags) {
  switch (format) {
    case TagFormat::Id3v2:
      return withFile<TagLib::MPEG::File>(stream, [&](TagLib::MPEG::File& file) {
        assign(*file.ID3v2Tag(true), tags);
        return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v3);
      });
    case TagFormat::VorbisComment:
      return withFile<TagLib::Ogg::Vorbis::File>(stream, [&](TagLib::Ogg::Vorbis::File& file) {
        assign(*file.tag(), tags);
        return file.save();
      });
    case TagFormat::RiffInfo:
      return withFile<TagLib::RIFF::WAV::File>(stream, [&](TagLib::RIFF::WAV::File& file) {
        assign(*file.InfoTag(), tags);
        return file.save(TagLib::RIFF::WAV::File::Info, TagLib::File::StripNone);
      });
    case TagFormat::Asf:
      return withFile<TagLib::ASF::File>(stream, [&](TagLib::ASF::File& file) {
        assign(*file.tag(), tags);
        return file.save();
      });
  }
  return false;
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
  TagLib::FileStream stream(path.c_str(), true);
  if (!stream.isOpen()) return std::nullopt;
  switch (format) {
    case TagFormat::Id3v2:
      return withFile<TagLib::MPEG::File>(
          stream, [](TagLib::MPEG::File& file) -> Result { return fieldsOf(file.ID3v2Tag()); });
    case TagFormat::VorbisComment:
      return withFile<TagLib::Ogg::Vorbis::File>(
          stream, [](TagLib::Ogg::Vorbis::File& file) -> Result { return fieldsOf(file.tag()); });
    case TagFormat::RiffInfo:
      return withFile<TagLib::RIFF::WAV::File>(
          stream, [](TagLib::RIFF::WAV::File& file) -> Result { return fieldsOf(file.InfoTag()); });
    case TagFormat::Asf:
      return withFile<TagLib::ASF::File>(
          stream, [](TagLib::ASF::File& file) -> Result { return fieldsOf(file.tag()); });
  }
  return std::nullopt;
}

bool writeTags(const std::filesystem::path& path, TagFormat format, const TagFields& tags) {
  // The tags go into a copy that takes the file's place only when it is complete and on the disk,
  // so the file's name holds the untagged audio until then, whatever happens to the copy.
  // Each failure leaves errno as the system's error where the system refused, else 0.
  std::optional<winport::machine::CommittedFile> copy = winport::machine::copyToReplace(path);
  if (!copy) return false;
  DescriptorStream stream(copy->fd(), copy->reopenPath(), path.string());
  const bool saved = saveTags(stream, format, tags);
  if (!saved || stream.failed() || (format == TagFormat::Asf && !correctAsfFileSize(stream))) {
    // A damaged header fails without a system error: errno is 0 then.
    errno = stream.error();
    return false;
  }
  return copy->commit();
}

}  // namespace engine
