/*
 * Keeps the four tag texts of one audio file in fields_. GetAudioInformation fills them, the put
 * calls change them, and SetAudioInformation writes them, possibly into a different file. The tag
 * format comes from the file's name: WMA files (Asf) go through the WMA library, and the others go
 * through readTags and writeTags. Because the fields persist between calls, a Get followed by puts
 * and a Set edits a file's tags, while a Set alone writes whatever is held.
 */
#include "engine/info/AudioInformation2.h"

#include <cerrno>
#include <optional>

#include "engine/Boundary.h"
#include "engine/Trace.h"
#include "engine/tags/TagFile.h"
#include "engine/write/WmaLibrary.h"

namespace engine {

namespace {

using winport::com::kFail;
using winport::com::kOk;
using winport::com::kPointer;

// A null text is refused and leaves the field as it was; an empty text clears the field.
Status assignText(std::string& field, const char* text) {
  if (text == nullptr) return kPointer;
  field = text;
  return kOk;
}

}  // namespace

AudioInformation2::AudioInformation2() = default;
AudioInformation2::~AudioInformation2() = default;

// Loaded once and kept. On failure the loader fills reason, wma_ stays null, and the next call
// tries again.
const WmaLibrary* AudioInformation2::wmaLibrary(std::string& reason) {
  if (!wma_) wma_ = WmaLibrary::loadBesideThisModule(&reason);
  return wma_.get();
}

std::optional<TagFormat> AudioInformation2::servedFormat(const char* path, std::string& reason) {
  const std::optional<TagFormat> format = tagFormatForPath(path);
  if (!format) {
    // A name with no tag format fails before any file is touched.
    reason = std::string(path) + " is not an MP3, OGG, WAV or WMA file name";
    return std::nullopt;
  }
  // Only WMA files need the library. If it fails to load, the loader's reason stays as the
  // reported one.
  if (*format == TagFormat::Asf && wmaLibrary(reason) == nullptr) return std::nullopt;
  return format;
}

Status AudioInformation2::GetAudioInformation(const char* path) {
  return traced("AudioInformation2.GetAudioInformation", [&](std::string& reason) {
    if (path == nullptr) return kPointer;
    const std::optional<TagFormat> format = servedFormat(path, reason);
    if (!format) return kFail;
    std::optional<TagFields> loaded =
        *format == TagFormat::Asf ? wma_->readTags(path) : readTags(path, *format);
    if (!loaded) {
      return failWith(reason, "cannot read the tags of " + std::string(path) +
                                  ": it is missing or not audio of its format");
    }
    // The fields are replaced only on success; a failed read keeps the previous texts.
    fields_ = std::move(*loaded);
    return kOk;
  });
}

Status AudioInformation2::SetAudioInformation(const char* path) {
  return traced("AudioInformation2.SetAudioInformation", [&](std::string& reason) {
    if (path == nullptr) return kPointer;
    const std::optional<TagFormat> format = servedFormat(path, reason);
    if (!format) return kFail;
    // fields_ is written as held, so its texts may come from another file's GetAudioInformation or
    // from puts alone.
    const bool written = *format == TagFormat::Asf ? wma_->writeTags(path, fields_)
                                                   : writeTags(path, *format, fields_);
    if (written) return kOk;
    // Where the system refused (a full disk, a folder that may not be written), its error says
    // why; otherwise the file is not what it should be.
    const int systemError = errno;
    // errno was captured before these strings are built, because allocating them could change it.
    const std::string failed = "cannot write the tags into " + std::string(path);
    if (systemError != 0) return failWithSystemError(reason, failed, systemError);
    return failWith(reason, failed +
                                ": it is missing, not audio of its format, or its tagged "
                                "copy could not be written whole");
  });
}

Status AudioInformation2::get_infoTitle(char* text, std::int32_t capacity, std::int32_t* length) {
  // The getters return whatever the last successful load or put left in fields_.
  return copyText(fields_.title, text, capacity, length);
}
Status AudioInformation2::put_infoTitle(const char* text) {
  return traced("AudioInformation2.put_infoTitle",
                [&](std::string&) { return assignText(fields_.title, text); });
}
Status AudioInformation2::get_infoArtist(char* text, std::int32_t capacity, std::int32_t* length) {
  return copyText(fields_.artist, text, capacity, length);
}
Status AudioInformation2::put_infoArtist(const char* text) {
  return traced("AudioInformation2.put_infoArtist",
                [&](std::string&) { return assignText(fields_.artist, text); });
}
Status AudioInformation2::get_infoAlbum(char* text, std::int32_t capacity, std::int32_t* length) {
  return copyText(fields_.album, text, capacity, length);
}
Status AudioInformation2::put_infoAlbum(const char* text) {
  return traced("AudioInformation2.put_infoAlbum",
                [&](std::string&) { return assignText(fields_.album, text); });
}
Status AudioInformation2::get_infoComments(char* text, std::int32_t capacity,
                                           std::int32_t* length) {
  return copyText(fields_.comments, text, capacity, length);
}
Status AudioInformation2::put_infoComments(const char* text) {
  return traced("AudioInformation2.put_infoComments",
                [&](std::string&) { return assignText(fields_.comments, text); });
}

}  // namespace engine
