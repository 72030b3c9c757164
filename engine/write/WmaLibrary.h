#pragma once
// enginewma.dll, loaded by absolute path from a given folder (normally the folder of the library
// that uses it, never through the class registry), and its C interface wrapped in RAII types.
// Once loaded, the library stays loaded for the rest of the process.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/tags/TagFields.h"

namespace engine {

struct WmaProfile {
  int sampleRate = 0;
  int channels = 0;
  int kbps = 0;
};

inline constexpr const char* kWmaLibraryFileName = "enginewma.dll";

class WmaLibrary : public std::enable_shared_from_this<WmaLibrary> {
 public:
  // Loads folder/enginewma.dll; null (with a reason in *error) when it is missing or incomplete.
  static std::shared_ptr<WmaLibrary> load(const std::filesystem::path& folder,
                                          std::string* error = nullptr);
  // Loads enginewma.dll from the folder of the executable or shared library this code is linked
  // into (found with dladdr).
  static std::shared_ptr<WmaLibrary> loadBesideThisModule(std::string* error = nullptr);

  ~WmaLibrary();
  WmaLibrary(const WmaLibrary&) = delete;
  WmaLibrary& operator=(const WmaLibrary&) = delete;

  int profileCount() const;
  std::optional<WmaProfile> profile(int number) const;

  // An open WMA output; finish() completes it, destruction without finish() abandons it.
  class Encoder {
   public:
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    bool encode(const std::int16_t* interleaved, std::int64_t frames);
    bool finish();
    // The errno with which the system refused the last call that failed, 0 for none.
    int systemError() const { return systemError_; }

   private:
    friend class WmaLibrary;
    struct Handle;
    explicit Encoder(std::unique_ptr<Handle> handle);
    // Keeps the system's error a failing status of the library carries; true for success.
    bool succeeded(std::int32_t status);
    std::unique_ptr<Handle> handle_;
    int systemError_ = 0;
  };
  // The encoder keeps this library loaded while it lives. Null when the library refuses, errno
  // then set to the system's error where the system refused, else 0.
  std::unique_ptr<Encoder> createEncoder(const std::filesystem::path& path, int profile) const;

  std::optional<TagFields> readTags(const std::filesystem::path& path) const;
  // False when the tags cannot be written, errno then set as for createEncoder().
  bool writeTags(const std::filesystem::path& path, const TagFields& tags) const;

 private:
  struct Impl;
  explicit WmaLibrary(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
