// The exported C functions of enginewma.dll. Nothing thrown inside gets out.

#include <cerrno>
#include <memory>
#include <optional>
#include <span>

#include "engine/Boundary.h"
#include "engine/ServerExports.h"
#include "engine/tags/TagFile.h"
#include "engine/wma/AsfEncoder.h"
#include "engine/wma/WmaApi.h"
#include "engine/wma/WmaProfiles.h"
#include "winport/com/SystemStatus.h"

using winport::com::Status;

struct EngineWmaEncoder {
  std::unique_ptr<engine::wma::AsfEncoder> encoder;
};

namespace {

using winport::com::kFail;
using winport::com::kOk;

// Runs a body that tells success as true, with nothing thrown getting out. A failure gives the
// status that carries systemError(), the errno with which the system refused (0: it did not), so
// the caller can name a full disk as such.
template <class Body, class SystemError>
Status succeeds(Body&& body, SystemError&& systemError) noexcept {
  return engine::guarded(
      [&] { return body() ? kOk : winport::com::statusFromErrno(systemError()); });
}

template <class Body>
Status succeeds(Body&& body) noexcept {
  return succeeds(std::forward<Body>(body), [] { return 0; });
}

// This library serves no class; it registers to appear in the registration journal like the
// other engine libraries.
constexpr std::span<const winport::com::ServedClass> kNoClasses{};

}  // namespace

extern "C" {

std::int32_t EngineWmaProfileCount() { return engine::wma::profileCount(); }

std::int32_t EngineWmaGetProfile(std::int32_t number, EngineWmaProfile* profile) {
  const std::optional<EngineWmaProfile> found = engine::wma::profile(number);
  if (!found || profile == nullptr) return kFail;
  *profile = *found;
  return kOk;
}

std::int32_t EngineWmaCreateEncoder(const char* path, std::int32_t profile,
                                    EngineWmaEncoder** encoder) {
  int systemError = 0;
  return succeeds(
      [&] {
        const std::optional<EngineWmaProfile> found = engine::wma::profile(profile);
        if (path == nullptr || encoder == nullptr || !found) return false;
        *encoder = nullptr;
        auto created = engine::wma::AsfEncoder::create(path, *found, systemError);
        if (!created) return false;
        *encoder = new EngineWmaEncoder{std::move(created)};
        return true;
      },
      [&] { return systemError; });
}

// The errno with which the system refused the encoder's failed call, 0 for none.
int systemErrorOf(const EngineWmaEncoder* encoder) {
  return encoder != nullptr ? encoder->encoder->systemError() : 0;
}

std::int32_t EngineWmaEncode(EngineWmaEncoder* encoder, const std::int16_t* interleaved,
                             std::int64_t frames) {
  return succeeds(
      [&] {
        return encoder != nullptr && frames >= 0 && (frames == 0 || interleaved != nullptr) &&
               encoder->encoder->encode(interleaved, frames);
      },
      [&] { return systemErrorOf(encoder); });
}

std::int32_t EngineWmaFinish(EngineWmaEncoder* encoder) {
  return succeeds([&] { return encoder != nullptr && encoder->encoder->finish(); },
                  [&] { return systemErrorOf(encoder); });
}

void EngineWmaDestroyEncoder(EngineWmaEncoder* encoder) { delete encoder; }

std::int32_t EngineWmaReadTags(const char* path, EngineWmaTagSink* sink, void* context) {
  return succeeds([&] {
    if (path == nullptr || sink == nullptr) return false;
    const std::optional<engine::TagFields> tags = engine::readTags(path, engine::TagFormat::Asf);
    if (!tags) return false;
    sink(context, kEngineWmaTitle, tags->title.c_str());
    sink(context, kEngineWmaArtist, tags->artist.c_str());
    sink(context, kEngineWmaAlbum, tags->album.c_str());
    sink(context, kEngineWmaComments, tags->comments.c_str());
    return true;
  });
}

std::int32_t EngineWmaWriteTags(const char* path, const EngineWmaTags* tags) {
  // engine::writeTags leaves the errno of a refusal by the system, 0 for any other failure.
  int systemError = 0;
  return succeeds(
      [&] {
        if (path == nullptr || tags == nullptr) return false;
        std::optional<engine::TagFields> fields = engine::readTags(path, engine::TagFormat::Asf);
        if (!fields) return false;
        const auto take = [](std::string& field, const char* text) {
          if (text != nullptr) field = text;
        };
        take(fields->title, tags->title);
        take(fields->artist, tags->artist);
        take(fields->album, tags->album);
        take(fields->comments, tags->comments);
        if (engine::writeTags(path, engine::TagFormat::Asf, *fields)) return true;
        systemError = errno;
        return false;
      },
      [&] { return systemError; });
}

}  // extern "C"

ENGINE_SERVER_EXPORTS(kNoClasses)
