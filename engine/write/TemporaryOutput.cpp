#include "engine/write/TemporaryOutput.h"

#include <cerrno>
#include <optional>
#include <span>

#include "engine/write/AudioWriter.h"
#include "winport/machine/WritePieces.h"

namespace engine {

namespace {

// An output is an ordinary file, readable by everyone.
constexpr mode_t kOutputMode = 0644;

using winport::machine::CommittedFile;

}  // namespace

// The stream's own calls: whatever an encoder hands to fwrite at once, it reaches the file in
// pieces, and a failed write makes commit() refuse the file.
ssize_t TemporaryOutput::writeToFile(void* cookie, const char* data, std::size_t size) {
  auto& output = *static_cast<TemporaryOutput*>(cookie);
  const auto bytes = std::as_bytes(std::span(data, size));
  bool written = true;
  if (output.writes_.appending()) {
    written = output.committed_.write(bytes);
  } else if (!winport::machine::writeInPieces(output.writes_.fd(), bytes)) {
    written = false;
    output.rewriteError_ = errno;
  }
  // Anything short of size marks the stream failed; stdio takes -1 for a huge count.
  return written ? static_cast<ssize_t>(size) : 0;
}

int TemporaryOutput::seekInFile(void* cookie, off64_t* offset, int whence) {
  auto& output = *static_cast<TemporaryOutput*>(cookie);
  const off_t reached = output.writes_.seek(*offset, whence);
  if (reached < 0) {
    output.rewriteError_ = errno;
    return -1;
  }
  *offset = reached;
  return 0;
}

std::unique_ptr<TemporaryOutput> TemporaryOutput::create(const std::filesystem::path& target,
                                                         WriteFailure* failure) {
  const auto fail = [&](std::string what) -> std::unique_ptr<TemporaryOutput> {
    if (failure != nullptr) *failure = systemFailure(std::move(what), errno);
    return nullptr;
  };
  std::optional<CommittedFile> committed = CommittedFile::create(target, kOutputMode);
  if (!committed) return fail("cannot create a file for " + target.string());
  std::unique_ptr<TemporaryOutput> output(new TemporaryOutput(std::move(*committed)));
  if (output->file_ == nullptr) return fail("cannot open output");
  return output;
}

TemporaryOutput::TemporaryOutput(CommittedFile committed)
    : committed_(std::move(committed)),
      writes_(committed_.fd(), committed_.reopenPath()),
      buffer_(new char[winport::machine::kWritePieceBytes]),
      file_(::fopencookie(this, "wb",
                          cookie_io_functions_t{nullptr, &writeToFile, &seekInFile, nullptr})) {
  // Small writes (an MP3 frame, an Ogg page) gather into whole pieces.
  if (file_ != nullptr)
    std::setvbuf(file_, buffer_.get(), _IOFBF, winport::machine::kWritePieceBytes);
}

TemporaryOutput::~TemporaryOutput() { closeStream(); }

bool TemporaryOutput::closeStream() noexcept {
  if (file_ == nullptr) return false;
  const bool written = std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return written && closed;
}

bool TemporaryOutput::commit() {
  // A stream that cannot be written out failed a write, which the file keeps.
  if (!closeStream()) return false;
  if (committed_.commit()) return true;
  commitError_ = errno;
  return false;
}

int TemporaryOutput::systemError() const {
  for (const int error : {committed_.writeError(), rewriteError_, commitError_}) {
    if (error != 0) return error;
  }
  return 0;
}

}  // namespace engine
