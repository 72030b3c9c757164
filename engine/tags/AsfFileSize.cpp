#include "engine/tags/AsfFileSize.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/tags/DescriptorStream.h"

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

bool readObjectStart(DescriptorStream& file, std::int64_t offset, ObjectStart& object) {
  file.seek(static_cast<long>(offset));
  const TagLib::ByteVector bytes = file.readBlock(kObjectStartBytes);
  if (bytes.size() != kObjectStartBytes) return false;
  const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
  std::memcpy(object.id.data(), start, object.id.size());
  object.size = littleEndian64(start + object.id.size());
  return true;
}

bool writeLittleEndian64(DescriptorStream& file, std::int64_t offset, std::uint64_t value) {
  TagLib::ByteVector bytes(8, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(value & 0xFF);
    value >>= 8;
  }
  file.seek(static_cast<long>(offset));
  file.writeBlock(bytes);
  return !file.failed();
}

}  // namespace

bool correctAsfFileSize(DescriptorStream& file) {
  const auto fileSize = static_cast<std::uint64_t>(file.length());
  ObjectStart header;
  if (!readObjectStart(file, 0, header) || header.id != kHeaderObject || header.size > fileSize) {
    return false;
  }
  const auto headerEnd = static_cast<std::int64_t>(header.size);
  for (std::int64_t offset = kHeaderStartBytes; offset + kObjectStartBytes <= headerEnd;) {
    ObjectStart object;
    if (!readObjectStart(file, offset, object) || object.size < kObjectStartBytes ||
        object.size > static_cast<std::uint64_t>(headerEnd - offset)) {
      return false;
    }
    if (object.id == kFilePropertiesObject) {
      return object.size >= kFileSizeOffset + 8 &&
             writeLittleEndian64(file, offset + kFileSizeOffset, fileSize);
    }
    offset += static_cast<std::int64_t>(object.size);
  }
  return true;
}

}  // namespace engine
