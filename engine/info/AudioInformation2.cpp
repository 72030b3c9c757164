#include "engine/info/AudioInformation2.h"

#include <optional>

#include "engine/Boundary.h"
#include "engine/tags/TagFile.h"
#include "engine/write/WmaLibrary.h"

namespace engine {

namespace {

using winport::com::kFail;
using winport::com::kOk;
using winport::com::kPointer;

Status assignText(std::string& field, const char* text) {
  if (text == nullptr) return kPointer;
  field = text;
  return kOk;
}

}  // namespace

AudioInformation2::AudioInformation2() = default;
AudioInformation2::~AudioInformation2() = default;

const WmaLibrary* AudioInformation2::wmaLibrary() {
  if (!wma_) wma_ = WmaLibrary::loadBesideThisModule();
  return wma_.get();
}

Status AudioInformation2::GetAudioInformation(const char* path) {
  return guarded([&] {
    if (path == nullptr) return kPointer;
    const std::optional<TagFormat> format = tagFormatForPath(path);
    if (!format) return kFail;
    std::optional<TagFields> loaded;
    if (*format != TagFormat::Asf) {
      loaded = readTags(path, *format);
    } else if (const WmaLibrary* wma = wmaLibrary()) {
      loaded = wma->readTags(path);
    }
    if (!loaded) return kFail;
    fields_ = std::move(*loaded);
    return kOk;
  });
}

Status AudioInformation2::SetAudioInformation(const char* path) {
  return guarded([&] {
    if (path == nullptr) return kPointer;
    const std::optional<TagFormat> format = tagFormatForPath(path);
    if (!format) return kFail;
    bool written = false;
    if (*format != TagFormat::Asf) {
      written = writeTags(path, *format, fields_);
    } else if (const WmaLibrary* wma = wmaLibrary()) {
      written = wma->writeTags(path, fields_);
    }
    return written ? kOk : kFail;
  });
}

Status AudioInformation2::get_infoTitle(char* text, std::int32_t capacity, std::int32_t* length) {
  return copyText(fields_.title, text, capacity, length);
}
Status AudioInformation2::put_infoTitle(const char* text) {
  return guarded([&] { return assignText(fields_.title, text); });
}
Status AudioInformation2::get_infoArtist(char* text, std::int32_t capacity, std::int32_t* length) {
  return copyText(fields_.artist, text, capacity, length);
}
Status AudioInformation2::put_infoArtist(const char* text) {
  return guarded([&] { return assignText(fields_.artist, text); });
}
Status AudioInformation2::get_infoAlbum(char* text, std::int32_t capacity, std::int32_t* length) {
  return copyText(fields_.album, text, capacity, length);
}
Status AudioInformation2::put_infoAlbum(const char* text) {
  return guarded([&] { return assignText(fields_.album, text); });
}
Status AudioInformation2::get_infoComments(char* text, std::int32_t capacity,
                                           std::int32_t* length) {
  return copyText(fields_.comments, text, capacity, length);
}
Status AudioInformation2::put_infoComments(const char* text) {
  return guarded([&] { return assignText(fields_.comments, text); });
}

}  // namespace engine
