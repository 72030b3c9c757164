#include "engine/write/TemporaryOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// Large writes of encoded audio go out in few system calls.
constexpr std::size_t kFileBufferBytes = 1 << 20;
// An output is an ordinary file, readable by everyone.
constexpr mode_t kOutputMode = 0644;

}  // namespace

std::unique_ptr<TemporaryOutput> TemporaryOutput::create(const std::filesystem::path& target,
                                                         std::string* error) {
  const auto fail = [&](const std::string& what) -> std::unique_ptr<TemporaryOutput> {
    if (error != nullptr) *error = what + ": " + std::strerror(errno);
    return nullptr;
  };
  std::optional<winport::machine::CommittedFile> committed =
      winport::machine::CommittedFile::create(target, kOutputMode);
  if (!committed) return fail("cannot create a file for " + target.string());
  // The stream has a descriptor of its own, so closing it leaves the file open for its commit.
  const int streamDescriptor = ::fcntl(committed->fd(), F_DUPFD_CLOEXEC, 0);
  std::FILE* file = streamDescriptor < 0 ? nullptr : ::fdopen(streamDescriptor, "w+b");
  if (file == nullptr) {
    if (streamDescriptor >= 0) ::close(streamDescriptor);
    return fail("cannot open output");
  }
  return std::unique_ptr<TemporaryOutput>(new TemporaryOutput(std::move(*committed), file));
}

TemporaryOutput::TemporaryOutput(winport::machine::CommittedFile committed, std::FILE* file)
    : committed_(std::move(committed)), file_(file), buffer_(new char[kFileBufferBytes]) {
  std::setvbuf(file_, buffer_.get(), _IOFBF, kFileBufferBytes);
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
