/*
 * Builds a writer from a checked format: a sample converter, a temporary output and the encoder
 * for the format's kind, joined in ConvertingWriter. Each write() passes the caller's block
 * through the converter, whose sink lambda hands every converted piece to the encoder. close()
 * drains the converter, finishes and destroys the encoder, and only then commits the temporary
 * output under the target name. Failures stick: after one, write() and close() return false, and
 * systemError() keeps the errno gathered when it happened.
 */
#include "engine/write/AudioWriter.h"

#include <system_error>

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
  // The sink captures this and calls encoder_, so it is only usable while the writer stays in
  // place and until close() resets the encoder.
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
    // A negative count, or a null pointer with frames to give, is refused without marking the
    // writer failed; zero frames with a null pointer goes on to the converter.
    if (failed_ || closed_ || frames < 0 || (frames > 0 && interleaved == nullptr)) {
      return false;
    }
    failed_ = !converter_->convert(interleaved, frames, toEncoder_);
    // The errno is read at once, while encoder_ still exists for encodingSystemError() to ask.
    if (failed_) systemError_ = encodingSystemError();
    return !failed_;
  }

  bool close() override {
    if (failed_ || closed_) return false;
    // Marked closed before anything can fail, so a second close() returns false even when the
    // first one failed.
    closed_ = true;
    // The && stops at a failed flush, so finish() is not called on an encoder whose last samples
    // never arrived.
    const bool finished = converter_->flush(toEncoder_) && encoder_->finish();
    if (!finished) systemError_ = encodingSystemError();
    // Destroyed on success and failure alike, after its errno was taken, so commit() runs with no
    // encoder left; closed_ keeps write() from reaching the null pointer afterwards.
    encoder_.reset();
    if (!finished) return false;
    if (output_->commit()) return true;
    systemError_ = output_->systemError();
    return false;
  }

  int systemError() const override { return systemError_; }

 private:
  // Destroyed in reverse order: the encoder lets go of the temporary file before it is removed,
  // and the WMA library's code stays loaded until its encoder is gone.
  std::shared_ptr<const WmaLibrary> wma_;
  std::unique_ptr<TemporaryOutput> output_;
  std::unique_ptr<SampleConverter> converter_;
  std::unique_ptr<Encoder> encoder_;
  // A write the output's stream could not pass on fails the encoder too: the output knows why.
  int encodingSystemError() const {
    const int streamError = output_->systemError();
    return streamError != 0 ? streamError : encoder_->systemError();
  }

  SampleConverter::Sink toEncoder_;
  bool failed_ = false;
  bool closed_ = false;
  int systemError_ = 0;
};

std::unique_ptr<Encoder> createEncoder(const TemporaryOutput& output, const OutputFormat& format,
                                       const WmaLibrary* wma, WriteFailure* failure) {
  switch (format.kind) {
    case OutputKind::Pcm:
      return createWavEncoder(output.file(), format, failure);
    case OutputKind::Mp3Cbr:
    case OutputKind::Mp3Vbr:
      return createMp3Encoder(output.file(), format, failure);
    case OutputKind::Ogg:
      return createOggEncoder(output.file(), format, failure);
    case OutputKind::Wma:
      if (wma == nullptr) {
        if (failure != nullptr) failure->reason = "the WMA library is not loaded";
        return nullptr;
      }
      // The WMA encoder gets a path to open itself instead of the output's stream, which the other
      // encoders write into.
      return createWmaEncoder(*wma, output.reopenPath(), format, failure);
    case OutputKind::None:
      break;
  }
  if (failure != nullptr) failure->reason = "no output format";
  return nullptr;
}

}  // namespace

WriteFailure systemFailure(std::string what, int error) {
  // With error 0 the text stays as given; otherwise a colon and the system's message for the errno
  // are appended.
  if (error != 0) what += ": " + std::generic_category().message(error);
  return {std::move(what), error};
}

std::unique_ptr<AudioWriter> createWriter(const std::filesystem::path& target,
                                          const OutputFormat& format, const ArrayFormat& array,
                                          std::shared_ptr<const WmaLibrary> wma,
                                          WriteFailure* failure) {
  if (!isOutputFormatValid(format)) {
    if (failure != nullptr) failure->reason = "invalid output format";
    return nullptr;
  }
  // Built before the temporary output, so a conversion that cannot be set up leaves no file
  // behind.
  std::unique_ptr<SampleConverter> converter =
      SampleConverter::create(array, format.sampleRate, format.channels);
  if (!converter) {
    if (failure != nullptr)
      failure->reason = "cannot convert the array format to the output format";
    return nullptr;
  }
  // TemporaryOutput::create fills *failure itself when it cannot make the file.
  std::unique_ptr<TemporaryOutput> output = TemporaryOutput::create(target, failure);
  if (!output) return nullptr;
  std::unique_ptr<Encoder> encoder = createEncoder(*output, format, wma.get(), failure);
  if (!encoder) return nullptr;
  return std::make_unique<ConvertingWriter>(std::move(output), std::move(converter),
                                            std::move(encoder), std::move(wma));
}

}  // namespace engine
