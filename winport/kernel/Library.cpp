/*
 * Wraps dlopen and dlclose in a move-only owner: load rejects relative paths and anything but a
 * regular file before dlopen, and records each failure in a per-thread message that lastLoadError
 * returns. A null handle means nothing to close.
 */
#include "winport/kernel/Library.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

#include "winport/machine/FileHelpers.h"

namespace winport::kernel {
namespace {

// Per thread, so one thread's failed load cannot overwrite another's message.
thread_local std::string lastError;

}  // namespace

std::optional<Library> Library::load(const std::filesystem::path& absolutePath) {
  if (!absolutePath.is_absolute()) {
    lastError = "not an absolute path: " + absolutePath.string();
    return std::nullopt;
  }
  // dlopen would block on a pipe and reads whatever a device gives; only plain files are libraries.
  if (!machine::isRegularFile(absolutePath)) {
    lastError = "no library file at " + absolutePath.string();
    return std::nullopt;
  }
  void* handle = ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror may return null, hence the fallback text.
    const char* message = ::dlerror();
    lastError = message != nullptr ? message : "cannot load " + absolutePath.string();
    return std::nullopt;
  }
  lastError.clear();
  return Library(handle);
}

// The source is left null so its destructor closes nothing.
Library::Library(Library&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Library& Library::operator=(Library&& other) noexcept {
  if (this != &other) {
    // The handle held so far is closed first; overwriting it would keep that library open.
    if (handle_ != nullptr) ::dlclose(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Library::~Library() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

void* Library::symbol(const char* name) const {
  return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}

// With the handle null, the destructor and symbol() treat the object as empty.
void Library::keepLoaded() { handle_ = nullptr; }

std::string lastLoadError() { return lastError; }

std::optional<std::filesystem::path> libraryPathOf(const void* anyAddressInside) {
  Dl_info info{};
  if (::dladdr(anyAddressInside, &info) == 0 || info.dli_fname == nullptr ||
      *info.dli_fname == '\0') {
    return std::nullopt;
  }
  std::error_code error;
  // Resolves a relative name against the current folder; lexically_normal then drops "." and ".."
  // without touching the file system.
  auto path = std::filesystem::absolute(info.dli_fname, error);
  if (error) return std::nullopt;
  return path.lexically_normal();
}

}  // namespace winport::kernel
