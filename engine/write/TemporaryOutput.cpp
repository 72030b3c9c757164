#include "engine/write/TemporaryOutput.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Large writes of encoded audio go out in few system calls.
constexpr std::size_t kFileBufferBytes = 1 << 20;
// mkstemp creates the file readable by its owner only; an output is an ordinary file.
constexpr mode_t kOutputMode = 0644;

}  // namespace

std::unique_ptr<TemporaryOutput> TemporaryOutput::create(const std::filesystem::path& target,
                                                         std::string* error) {
  std::string pattern = target.string() + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) {
    if (error != nullptr) *error = "cannot create " + pattern + ": " + std::strerror(errno);
    return nullptr;
  }
  fchmod(descriptor, kOutputMode);
  std::FILE* file = fdopen(descriptor, "w+b");
  if (file == nullptr) {
    if (error != nullptr) *error = std::string("cannot open output: ") + std::strerror(errno);
    close(descriptor);
    unlink(name.data());
    return nullptr;
  }
  return std::unique_ptr<TemporaryOutput>(
      new TemporaryOutput(file, std::filesystem::path(name.data()), target));
}

TemporaryOutput::TemporaryOutput(std::FILE* file, std::filesystem::path temporaryPath,
                                 std::filesystem::path target)
    : file_(file),
      temporaryPath_(std::move(temporaryPath)),
      target_(std::move(target)),
      buffer_(new char[kFileBufferBytes]) {
  std::setvbuf(file_, buffer_.get(), _IOFBF, kFileBufferBytes);
}

TemporaryOutput::~TemporaryOutput() { discard(); }

void TemporaryOutput::discard() noexcept {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
  temporaryPath_.clear();
}

bool TemporaryOutput::commit() {
  if (file_ == nullptr) return false;
  const bool written = std::ferror(file_) == 0 && std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written || std::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
    discard();
    return false;
  }
  temporaryPath_.clear();
  return true;
}

}  // namespace engine
