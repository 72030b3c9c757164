// The exported C functions of enginewma.dll. Nothing thrown inside gets out.

#include <memory>
#include <optional>
#include <span>

#include "engine/Boundary.h"
#include "engine/ServerExports.h"
#include "engine/tags/TagFile.h"
#include "engine/wma/AsfEncoder.h"
#include "engine/wma/WmaApi.h"
#include "engine/wma/WmaProfiles.h"

using winport::com::Status;

struct EngineWmaEncoder {
  std::unique_ptr<engine::wma::AsfEncoder> encoder;
};

namespace {

using winport::com::kFail;
using winport::com::kOk;

// Runs a body that tells success as true, with nothing thrown getting out.
template <class Body>
Status succeeds(Body&& body) noexcept {
  return engine::guarded([&] { return body() ? kOk : kFail; });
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
  return succeeds([&] {
    const std::optional<EngineWmaProfile> found = engine::wma::profile(profile);
    if (path == nullptr || encoder == nullptr || !found) return false;
    *encoder = nullptr;
    auto created = engine::wma::AsfEncoder::create(path, *found);
    if (!created) return false;
    *encoder = new EngineWmaEncoder{std::move(created)};
    return true;
  });
}

std::int32_t EngineWmaEncode(EngineWmaEncoder* encoder, const std::int16_t* interleaved,
                             std::int64_t frames) {
  return succeeds([&] {
    return encoder != nullptr && frames >= 0 && (frames == 0 || interleaved != nullptr) &&
           encoder->encoder->encode(interleaved, frames);
  });
}

std::int32_t EngineWmaFinish(EngineWmaEncoder* encoder) {
  return succeeds([&] { return encoder != nullptr && encoder->encoder->finish(); });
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
  return succeeds([&] {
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
    return engine::writeTags(path, engine::TagFormat::Asf, *fields);
  });
}

}  // extern "C"

ENGINE_SERVER_EXPORTS(kNoClasses)
