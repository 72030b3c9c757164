/*
 * Opens the program file and takes the archive's extent from the 4-byte trailer at its end. Every
 * later read is a pread at the stream's own position_, so the descriptor's file offset is never
 * used. read, skip and readBytes check the request against remaining() before touching the file,
 * and the typed readers go through read. A read that fails leaves position_ where it was.
 */
#include "installer/archive/ArchiveStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstring>

#include "installer/archive/ArchiveFormat.h"

namespace installer {

namespace {

// The bytes are copied into the value as they lie in the file, which gives the stored number only
// on a little-endian host.
static_assert(std::endian::native == std::endian::little,
              "the archive's integers are little-endian");

// Reads exactly into.size() bytes at offset; false on a short read or an error.
bool readAt(int fd, std::int64_t offset, std::span<std::byte> into) {
  std::size_t done = 0;
  // pread may return fewer bytes than asked, so the loop goes on until all are in. A return of 0
  // means end of file and counts as failure.
  while (done < into.size()) {
    const ssize_t got = ::pread(fd, into.data() + done, into.size() - done,
                                static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

template <class Value>
std::optional<Value> readValue(ArchiveStream& stream) {
  std::byte bytes[sizeof(Value)];
  if (!stream.read(bytes)) return std::nullopt;
  Value value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

std::optional<ArchiveStream> ArchiveStream::open(const std::filesystem::path& file) {
  winport::machine::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // Example: for a 1000-byte file the trailer lies at 996. An ArchiveStart of 501 gives begin 500,
  // so the extent is 500 to 996 and 496 bytes remain.
  const std::int64_t trailerOffset = status.st_size - kTrailerSize;
  if (trailerOffset < 0) return std::nullopt;

  std::int32_t archiveStart = 0;
  if (!readAt(fd.get(), trailerOffset, std::as_writable_bytes(std::span(&archiveStart, 1)))) {
    return std::nullopt;
  }
  const std::int64_t begin = std::int64_t{archiveStart} - 1;
  // An ArchiveStart of 0 or less is refused. begin equal to trailerOffset is allowed and gives an
  // empty archive, in which every read fails.
  if (begin < 0 || begin > trailerOffset) return std::nullopt;
  return ArchiveStream(std::move(fd), begin, trailerOffset);
}

bool ArchiveStream::read(std::span<std::byte> into) {
  const auto count = static_cast<std::int64_t>(into.size());
  // If readAt fails partway, some bytes may already be in into, but position_ does not move.
  if (count > remaining() || !readAt(fd_.get(), position_, into)) return false;
  position_ += count;
  return true;
}

bool ArchiveStream::skip(std::int64_t count) {
  // A negative count is refused, so skip can never move the position backwards or before begin_.
  if (count < 0 || count > remaining()) return false;
  position_ += count;
  return true;
}

std::optional<std::uint8_t> ArchiveStream::readU8() { return readValue<std::uint8_t>(*this); }
std::optional<std::int16_t> ArchiveStream::readI16() { return readValue<std::int16_t>(*this); }
std::optional<std::int32_t> ArchiveStream::readI32() { return readValue<std::int32_t>(*this); }
std::optional<double> ArchiveStream::readF64() { return readValue<double>(*this); }

std::optional<std::string> ArchiveStream::readBytes(std::int64_t count) {
  // The count is checked before the string is allocated, so a huge length from a damaged record
  // allocates nothing.
  if (count < 0 || count > remaining()) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(count), '\0');
  if (!read(std::as_writable_bytes(std::span(bytes)))) return std::nullopt;
  return bytes;
}

}  // namespace installer
