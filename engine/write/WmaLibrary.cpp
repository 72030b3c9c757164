/*
 * Loads the WMA library from a folder by absolute path, binds its eight C entry points into Impl
 * and wraps them in profile queries, tag reading and writing, and an Encoder that owns one
 * library-side encoder. load() fails whole when any entry point is missing, so on any WmaLibrary
 * every pointer in Impl is set. Each Encoder's Handle holds a shared_ptr to its WmaLibrary, so the
 * functions it calls stay bound while it lives; this is why a WmaLibrary is only ever made behind
 * a shared_ptr. Library status codes become errno values through systemErrorOf.
 */
#include "engine/write/WmaLibrary.h"

#include <cerrno>

#include "engine/wma/WmaApi.h"
#include "winport/com/SystemStatus.h"
#include "winport/kernel/Library.h"

namespace engine {

struct WmaLibrary::Impl {
  EngineWmaProfileCountFunction* profileCount = nullptr;
  EngineWmaGetProfileFunction* getProfile = nullptr;
  EngineWmaCreateEncoderFunction* createEncoder = nullptr;
  EngineWmaEncodeFunction* encode = nullptr;
  EngineWmaFinishFunction* finish = nullptr;
  EngineWmaDestroyEncoderFunction* destroyEncoder = nullptr;
  EngineWmaReadTagsFunction* readTags = nullptr;
  EngineWmaWriteTagsFunction* writeTags = nullptr;
};

// Owning the library here keeps impl_ alive for the destroyEncoder call in ~Encoder, even after
// every other owner has let it go.
struct WmaLibrary::Encoder::Handle {
  std::shared_ptr<const WmaLibrary> library;
  EngineWmaEncoder* encoder = nullptr;
};

namespace {

// The errno a failing status of the library carries, 0 for none.
int systemErrorOf(std::int32_t status) { return winport::com::errnoFromStatus(status).value_or(0); }

// Sets errno as the library's status says and tells whether it is success.
bool succeededSettingErrno(std::int32_t status) {
  // A failing status that maps to no errno leaves errno at 0, which callers read as the library
  // refusing rather than the system.
  if (status == 0) return true;
  errno = systemErrorOf(status);
  return false;
}

template <class Function>
bool bind(const winport::kernel::Library& library, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(library.symbol(name));
  return function != nullptr;
}

}  // namespace

WmaLibrary::WmaLibrary(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WmaLibrary::~WmaLibrary() = default;

std::shared_ptr<WmaLibrary> WmaLibrary::load(const std::filesystem::path& folder,
                                             std::string* error) {
  std::optional<winport::kernel::Library> library =
      winport::kernel::Library::load(folder / kWmaLibraryFileName);
  if (!library) {
    if (error != nullptr) *error = winport::kernel::lastLoadError();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  const winport::kernel::Library& loaded = *library;
  // The chain stops at the first missing name, and the error does not say which name it was.
  if (!bind(loaded, "EngineWmaProfileCount", impl->profileCount) ||
      !bind(loaded, "EngineWmaGetProfile", impl->getProfile) ||
      !bind(loaded, "EngineWmaCreateEncoder", impl->createEncoder) ||
      !bind(loaded, "EngineWmaEncode", impl->encode) ||
      !bind(loaded, "EngineWmaFinish", impl->finish) ||
      !bind(loaded, "EngineWmaDestroyEncoder", impl->destroyEncoder) ||
      !bind(loaded, "EngineWmaReadTags", impl->readTags) ||
      !bind(loaded, "EngineWmaWriteTags", impl->writeTags)) {
    if (error != nullptr) *error = std::string(kWmaLibraryFileName) + " lacks an entry point";
    return nullptr;
  }
  // It stays loaded for the rest of the process, as servers created by class id do: process-wide
  // state of the libraries it uses (FFmpeg, TagLib) may still hold what its code allocated.
  library->keepLoaded();
  // Built with new because the constructor is private; the shared_ptr is what shared_from_this in
  // createEncoder needs.
  return std::shared_ptr<WmaLibrary>(new WmaLibrary(std::move(impl)));
}

std::shared_ptr<WmaLibrary> WmaLibrary::loadBesideThisModule(std::string* error) {
  // Its address lies inside this module, which lets libraryPathOf find the module's file.
  static const int anchor = 0;
  const std::optional<std::filesystem::path> self = winport::kernel::libraryPathOf(&anchor);
  if (!self) {
    if (error != nullptr) *error = "cannot find the folder of this library";
    return nullptr;
  }
  return load(self->parent_path(), error);
}

int WmaLibrary::profileCount() const { return impl_->profileCount(); }

std::optional<WmaProfile> WmaLibrary::profile(int number) const {
  EngineWmaProfile found{};
  if (impl_->getProfile(number, &found) != 0) return std::nullopt;
  return WmaProfile{found.sampleRate, found.channels, found.kbps};
}

std::unique_ptr<WmaLibrary::Encoder> WmaLibrary::createEncoder(const std::filesystem::path& path,
                                                               int profile) const {
  auto handle = std::make_unique<Encoder::Handle>();
  // On failure the handle, with no library set yet, is freed on return, and errno holds the
  // status's system error.
  if (!succeededSettingErrno(impl_->createEncoder(path.c_str(), profile, &handle->encoder))) {
    return nullptr;
  }
  handle->library = shared_from_this();
  return std::unique_ptr<Encoder>(new Encoder(std::move(handle)));
}

WmaLibrary::Encoder::Encoder(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

// Runs whether or not finish() was called.
WmaLibrary::Encoder::~Encoder() { handle_->library->impl_->destroyEncoder(handle_->encoder); }

bool WmaLibrary::Encoder::encode(const std::int16_t* interleaved, std::int64_t frames) {
  return succeeded(handle_->library->impl_->encode(handle_->encoder, interleaved, frames));
}

bool WmaLibrary::Encoder::finish() {
  return succeeded(handle_->library->impl_->finish(handle_->encoder));
}

bool WmaLibrary::Encoder::succeeded(std::int32_t status) {
  // Set on every call, success included, so it describes the latest call.
  systemError_ = systemErrorOf(status);
  return status == 0;
}

namespace {

// Called back from the library's C code: nothing may be thrown through it.
void collectTag(void* context, std::int32_t field, const char* text) noexcept try {
  // A repeated field keeps the last text; fields other than these four are ignored, and anything
  // thrown while copying is swallowed by the catch below.
  auto& tags = *static_cast<TagFields*>(context);
  switch (field) {
    case kEngineWmaTitle:
      tags.title = text;
      break;
    case kEngineWmaArtist:
      tags.artist = text;
      break;
    case kEngineWmaAlbum:
      tags.album = text;
      break;
    case kEngineWmaComments:
      tags.comments = text;
      break;
    default:
      break;
  }
} catch (...) {
}

}  // namespace

std::optional<TagFields> WmaLibrary::readTags(const std::filesystem::path& path) const {
  TagFields tags;
  // A failure here sets no errno, unlike writeTags.
  if (impl_->readTags(path.c_str(), &collectTag, &tags) != 0) return std::nullopt;
  return tags;
}

bool WmaLibrary::writeTags(const std::filesystem::path& path, const TagFields& tags) const {
  // The pointers borrow the strings of tags and are valid only for this call.
  const EngineWmaTags fields{tags.title.c_str(), tags.artist.c_str(), tags.album.c_str(),
                             tags.comments.c_str()};
  return succeededSettingErrno(impl_->writeTags(path.c_str(), &fields));
}

}  // namespace engine
