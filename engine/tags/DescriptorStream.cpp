#include "engine/tags/DescriptorStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>
#include <vector>

#include "winport/machine/WritePieces.h"

namespace engine {

namespace {

// Bytes read per step when a tag grows or shrinks in front of the audio; writeAt hands them on in
// pieces.
constexpr long kMoveBytes = 1 << 20;

}  // namespace

DescriptorStream::DescriptorStream(int fd, std::string reopenPath, std::string name)
    : fd_(fd),
      reopenPath_(reopenPath),
      writes_(fd, std::move(reopenPath)),
      name_(std::move(name)) {}

winport::machine::UniqueFd DescriptorStream::openForReading() {
  winport::machine::UniqueFd file(::open(reopenPath_.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) fail(errno);
  return file;
}

TagLib::ByteVector DescriptorStream::readBlock(unsigned long size) {
  // No more than the file holds, whatever size a damaged header asks for.
  const long end = std::clamp<long>(length(), position_, position_ + static_cast<long>(size));
  TagLib::ByteVector block(static_cast<unsigned int>(end - position_), '\0');
  const winport::machine::UniqueFd file = openForReading();
  long done = 0;
  while (file && done < static_cast<long>(block.size())) {
    const ssize_t got =
        ::pread(file.get(), block.data() + done, block.size() - done, position_ + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += got;
  }
  block.resize(static_cast<unsigned int>(done));
  position_ += done;
  return block;
}

void DescriptorStream::writeAt(long offset, const char* data, long size) {
  const auto bytes = std::as_bytes(std::span(data, static_cast<std::size_t>(size)));
  if (failed()) return;
  if (writes_.seek(offset, SEEK_SET) < 0 || !winport::machine::writeInPieces(writes_.fd(), bytes))
    fail(errno);
}

void DescriptorStream::fail(int error) {
  if (error_ == 0) error_ = error;
}

void DescriptorStream::writeBlock(const TagLib::ByteVector& data) {
  writeAt(position_, data.data(), data.size());
  position_ += data.size();
}

void DescriptorStream::move(long from, long size, long to) {
  if (from == to || size <= 0) return;
  std::vector<char> buffer(static_cast<std::size_t>(std::min(size, kMoveBytes)));
  // Towards the end the last part goes first, towards the start the first part, so nothing is
  // overwritten before it was moved.
  for (long moved = 0; moved < size && !failed();) {
    const long step = std::min(size - moved, kMoveBytes);
    const long offset = to > from ? size - moved - step : moved;
    const winport::machine::UniqueFd file = openForReading();
    const ssize_t got = ::pread(file.get(), buffer.data(), step, from + offset);
    if (got != step) {
      if (got < 0 && errno == EINTR) continue;
      // A copy that ends before its own length said is damaged: the device failed it.
      fail(got < 0 ? errno : EIO);
      break;
    }
    writeAt(to + offset, buffer.data(), step);
    moved += step;
  }
}

void DescriptorStream::insert(const TagLib::ByteVector& data, unsigned long start,
                              unsigned long replace) {
  const long at = static_cast<long>(start);
  const long oldEnd = at + static_cast<long>(replace);
  const long tail = std::max(0L, length() - oldEnd);
  const long newEnd = at + static_cast<long>(data.size());
  move(oldEnd, tail, newEnd);
  if (newEnd < oldEnd) truncate(newEnd + tail);
  writeAt(at, data.data(), data.size());
  position_ = newEnd;
}

void DescriptorStream::removeBlock(unsigned long start, unsigned long size) {
  insert(TagLib::ByteVector(), start, size);
}

void DescriptorStream::seek(long offset, Position from) {
  const long base = from == Beginning ? 0 : from == Current ? position_ : length();
  position_ = std::max(0L, base + offset);
}

long DescriptorStream::length() {
  struct stat status {};
  return ::fstat(fd_, &status) == 0 ? static_cast<long>(status.st_size) : 0;
}

void DescriptorStream::truncate(long size) {
  if (::ftruncate(fd_, size) != 0) fail(errno);
}

}  // namespace engine
