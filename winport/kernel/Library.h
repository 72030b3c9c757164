#pragma once
// A loaded dynamic library, found by absolute path only: no search of the current folder, of
// LD_LIBRARY_PATH or of the system's library folders, so a planted file there is never loaded.

#include <filesystem>
#include <optional>
#include <string>

namespace winport::kernel {

class Library {
 public:
  // dlopen with RTLD_NOW | RTLD_LOCAL. nullopt for a relative path, a missing file, a file that is
  // not a library or one whose dependencies cannot be resolved; lastLoadError() then says why.
  static std::optional<Library> load(const std::filesystem::path& absolutePath);

  Library(Library&& other) noexcept;
  Library& operator=(Library&& other) noexcept;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library();  // dlclose, unless keepLoaded() was called

  // The address of an exported symbol, or nullptr.
  void* symbol(const char* name) const;

  // Leaves the library loaded for the rest of the process: for a worker that may still be running
  // its code after its wait timed out, and for servers whose objects outlive this handle.
  void keepLoaded();

 private:
  explicit Library(void* handle) : handle_(handle) {}
  void* handle_ = nullptr;
};

// The message of the last failed Library::load on this thread ("" when none).
std::string lastLoadError();

// The absolute path of the library (or executable) that contains the address, e.g. a server's own
// file found through the address of one of its functions.
std::optional<std::filesystem::path> libraryPathOf(const void* anyAddressInside);

}  // namespace winport::kernel
