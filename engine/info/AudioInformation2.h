#pragma once
// AudioInformation2: the four tag texts of one audio file, loaded from a file, edited through its
// properties and written into a file. WMA files' tags go through enginewma.dll, loaded from this
// library's own folder on first need.

#include <memory>
#include <optional>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/tags/TagFields.h"
#include "engine/tags/TagFile.h"
#include "winport/com/ServerSupport.h"

namespace engine {

class WmaLibrary;

class AudioInformation2 final
    : public winport::com::ServerObject<
          winport::com::Implements<IAudioInformation2, kIidAudioInformation2>> {
 public:
  AudioInformation2();
  ~AudioInformation2() override;

  Status GetAudioInformation(const char* path) override;
  Status get_infoTitle(char* text, std::int32_t capacity, std::int32_t* length) override;
  Status put_infoTitle(const char* text) override;
  Status get_infoArtist(char* text, std::int32_t capacity, std::int32_t* length) override;
  Status put_infoArtist(const char* text) override;
  Status get_infoAlbum(char* text, std::int32_t capacity, std::int32_t* length) override;
  Status put_infoAlbum(const char* text) override;
  Status get_infoComments(char* text, std::int32_t capacity, std::int32_t* length) override;
  Status put_infoComments(const char* text) override;
  Status SetAudioInformation(const char* path) override;

 private:
  // enginewma.dll, loaded on first need; null, with the reason, when it cannot be loaded.
  const WmaLibrary* wmaLibrary(std::string& reason);
  // The tag format of the file named path, once whatever serves it is there; nullopt, with the
  // reason, when the name has no tag format or enginewma.dll is missing for a WMA file.
  std::optional<TagFormat> servedFormat(const char* path, std::string& reason);

  TagFields fields_;
  std::shared_ptr<WmaLibrary> wma_;
};

}  // namespace engine
