#include "engine/write/TemporaryOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <span>

#include "winport/machine/WritePieces.h"

namespace engine {

namespace {

// An output is an ordinary file, readable by everyone.
constexpr mode_t kOutputMode = 0644;

using winport::machine::CommittedFile;

// The stream's own calls: whatever an encoder hands to fwrite at once, it reaches the file through
// CommittedFile::write, in pieces, and a failed write makes commit() refuse the file.
ssize_t writeToFile(void* cookie, const char* data, std::size_t size) {
  const bool written =
      static_cast<CommittedFile*>(cookie)->write(std::as_bytes(std::span(data, size)));
  // Anything short of size marks the stream failed; stdio takes -1 for a huge count.
  return written ? static_cast<ssize_t>(size) : 0;
}

int seekInFile(void* cookie, off64_t* offset, int whence) {
  const off64_t reached = ::lseek64(static_cast<CommittedFile*>(cookie)->fd(), *offset, whence);
  if (reached < 0) return -1;
  *offset = reached;
  return 0;
}

}  // namespace

std::unique_ptr<TemporaryOutput> TemporaryOutput::create(const std::filesystem::path& target,
                                                         std::string* error) {
  const auto fail = [&](const std::string& what) -> std::unique_ptr<TemporaryOutput> {
    if (error != nullptr) *error = what + ": " + std::strerror(errno);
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
      buffer_(new char[winport::machine::kWritePieceBytes]),
      file_(::fopencookie(&committed_, "wb",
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

bool TemporaryOutput::commit() { return closeStream() && committed_.commit(); }

}  // namespace engine
