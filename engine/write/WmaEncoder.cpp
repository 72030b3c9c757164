// WMA output goes through the WMA library, which writes the file itself.

#include <cerrno>

#include "engine/write/Encoder.h"
#include "engine/write/WmaLibrary.h"

namespace engine {

namespace {

// Forwards each call to the library's encoder, whose own status handling supplies systemError().
class WmaEncoder final : public Encoder {
 public:
  explicit WmaEncoder(std::unique_ptr<WmaLibrary::Encoder> encoder)
      : encoder_(std::move(encoder)) {}

  bool encode(const std::int16_t* interleaved, std::int64_t frames) override {
    return encoder_->encode(interleaved, frames);
  }
  bool finish() override { return encoder_->finish(); }
  int systemError() const override { return encoder_->systemError(); }

 private:
  std::unique_ptr<WmaLibrary::Encoder> encoder_;
};

}  // namespace

std::unique_ptr<Encoder> createWmaEncoder(const WmaLibrary& library,
                                          const std::filesystem::path& path,
                                          const OutputFormat& format, WriteFailure* failure) {
  std::unique_ptr<WmaLibrary::Encoder> encoder = library.createEncoder(path, format.wmaProfile);
  if (!encoder) {
    if (failure == nullptr) return nullptr;
    // createEncoder sets errno on every refusal, to 0 when the library's status carries no system
    // error, so a nonzero value comes from this refusal and picks the system message over the
    // format one.
    if (const int error = errno; error != 0) {
      *failure = systemFailure("the WMA library cannot create the output", error);
    } else {
      failure->reason = "the WMA library refuses " + formatString(format);
    }
    return nullptr;
  }
  // The wrapper owns the library encoder, which is destroyed with it.
  return std::make_unique<WmaEncoder>(std::move(encoder));
}

}  // namespace engine
