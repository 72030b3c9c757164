#include "engine/write/AudioWriter.h"

#include "engine/write/Encoder.h"
#include "engine/write/SampleConverter.h"
#include "engine/write/TemporaryOutput.h"
#include "engine/write/WmaLibrary.h"

namespace engine {

namespace {

// Converts each block to the output format and hands it to the encoder; the file appears under
// its target name only when close() completed it.
class ConvertingWriter final : public AudioWriter {
 public:
  ConvertingWriter(std::unique_ptr<TemporaryOutput> output,
                   std::unique_ptr<SampleConverter> converter, std::unique_ptr<Encoder> encoder,
                   std::shared_ptr<const WmaLibrary> wma)
      : wma_(std::move(wma)),
        output_(std::move(output)),
        converter_(std::move(converter)),
        encoder_(std::move(encoder)),
        toEncoder_([this](const std::int16_t* samples, std::int64_t frames) {
          return encoder_->encode(samples, frames);
        }) {}

  bool write(const std::int16_t* interleaved, std::int64_t frames) override {
    if (failed_ || closed_ || frames < 0 || (frames > 0 && interleaved == nullptr)) {
      return false;
    }
    failed_ = !converter_->convert(interleaved, frames, toEncoder_);
    return !failed_;
  }

  bool close() override {
    if (failed_ || closed_) return false;
    closed_ = true;
    const bool finished = converter_->flush(toEncoder_) && encoder_->finish();
    encoder_.reset();
    return finished && output_->commit();
  }

 private:
  // Destroyed in reverse order: the encoder lets go of the temporary file before it is removed,
  // and the WMA library's code stays loaded until its encoder is gone.
  std::shared_ptr<const WmaLibrary> wma_;
  std::unique_ptr<TemporaryOutput> output_;
  std::unique_ptr<SampleConverter> converter_;
  std::unique_ptr<Encoder> encoder_;
  SampleConverter::Sink toEncoder_;
  bool failed_ = false;
  bool closed_ = false;
};

std::unique_ptr<Encoder> createEncoder(const TemporaryOutput& output, const OutputFormat& format,
                                       const WmaLibrary* wma, std::string* error) {
  switch (format.kind) {
    case OutputKind::Pcm:
      return createWavEncoder(output.file(), format, error);
    case OutputKind::Mp3Cbr:
    case OutputKind::Mp3Vbr:
      return createMp3Encoder(output.file(), format, error);
    case OutputKind::Ogg:
      return createOggEncoder(output.file(), format, error);
    case OutputKind::Wma:
      if (wma == nullptr) {
        if (error != nullptr) *error = "the WMA library is not loaded";
        return nullptr;
      }
      return createWmaEncoder(*wma, output.reopenPath(), format, error);
    case OutputKind::None:
      break;
  }
  if (error != nullptr) *error = "no output format";
  return nullptr;
}

}  // namespace

std::unique_ptr<AudioWriter> createWriter(const std::filesystem::path& target,
                                          const OutputFormat& format, const ArrayFormat& array,
                                          std::shared_ptr<const WmaLibrary> wma,
                                          std::string* error) {
  if (!isOutputFormatValid(format)) {
    if (error != nullptr) *error = "invalid output format";
    return nullptr;
  }
  std::unique_ptr<SampleConverter> converter =
      SampleConverter::create(array, format.sampleRate, format.channels);
  if (!converter) {
    if (error != nullptr) *error = "cannot convert the array format to the output format";
    return nullptr;
  }
  std::unique_ptr<TemporaryOutput> output = TemporaryOutput::create(target, error);
  if (!output) return nullptr;
  std::unique_ptr<Encoder> encoder = createEncoder(*output, format, wma.get(), error);
  if (!encoder) return nullptr;
  return std::make_unique<ConvertingWriter>(std::move(output), std::move(converter),
                                            std::move(encoder), std::move(wma));
}

}  // namespace engine
