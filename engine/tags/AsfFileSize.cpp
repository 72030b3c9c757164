#include "engine/tags/AsfFileSize.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

using Guid = std::array<unsigned char, 16>;

// Object identifiers as they are stored: the first three groups little-endian.
constexpr Guid kHeaderObject = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr Guid kFilePropertiesObject = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                        0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};

// Every object starts with its identifier and its size in bytes, the header included.
constexpr std::int64_t kObjectStartBytes = 24;
// The header object goes on with the number of objects in it and two reserved bytes.
constexpr std::int64_t kHeaderStartBytes = kObjectStartBytes + 6;
// In the file-properties object, the file size follows the file's own identifier.
constexpr std::int64_t kFileSizeOffset = kObjectStartBytes + 16;

struct ObjectStart {
  Guid id{};
  std::uint64_t size = 0;
};

std::uint64_t littleEndian64(const unsigned char* bytes) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

bool readObjectStart(int fd, std::int64_t offset, ObjectStart& object) {
  unsigned char bytes[kObjectStartBytes];
  if (::pread(fd, bytes, sizeof bytes, offset) != static_cast<ssize_t>(sizeof bytes)) return false;
  std::memcpy(object.id.data(), bytes, object.id.size());
  object.size = littleEndian64(bytes + object.id.size());
  return true;
}

bool writeLittleEndian64(int fd, std::int64_t offset, std::uint64_t value) {
  unsigned char bytes[8];
  for (auto& byte : bytes) {
    byte = static_cast<unsigned char>(value & 0xFF);
    value >>= 8;
  }
  return ::pwrite(fd, bytes, sizeof bytes, offset) == static_cast<ssize_t>(sizeof bytes);
}

}  // namespace

bool correctAsfFileSize(int fd) {
  struct stat status {};
  ObjectStart header;
  if (::fstat(fd, &status) != 0 || !readObjectStart(fd, 0, header) || header.id != kHeaderObject ||
      header.size > static_cast<std::uint64_t>(status.st_size)) {
    return false;
  }
  const auto headerEnd = static_cast<std::int64_t>(header.size);
  for (std::int64_t offset = kHeaderStartBytes; offset + kObjectStartBytes <= headerEnd;) {
    ObjectStart object;
    if (!readObjectStart(fd, offset, object) || object.size < kObjectStartBytes ||
        object.size > static_cast<std::uint64_t>(headerEnd - offset)) {
      return false;
    }
    if (object.id == kFilePropertiesObject) {
      return object.size >= kFileSizeOffset + 8 &&
             writeLittleEndian64(fd, offset + kFileSizeOffset,
                                 static_cast<std::uint64_t>(status.st_size));
    }
    offset += static_cast<std::int64_t>(object.size);
  }
  return true;
}

}  // namespace engine
