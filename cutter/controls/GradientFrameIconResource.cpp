/*
 * Turns an IconResID value into a header icon. namesNoIcon decides whether a value asks for an
 * icon at all. loadIconResource checks that the program's file is readable, turns the value into a
 * "#<id>" name and finds that BITMAP resource. It then has parseIconResource check the header and
 * locate the pixels, and copies them into a new 32-bit DIB section. Each of these failures yields
 * a null bitmap instead of an error.
 */
#include "cutter/controls/GradientFrameIconResource.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "winport/kernel/Resources.h"
#include "winport/machine/Program.h"

namespace cutter::controls {

namespace {

// The only header size the parser accepts; the header must also declare exactly this size.
constexpr std::size_t kHeaderSize = 40;
constexpr std::string_view kBitmapResourceType = "BITMAP";

// Reads size bytes from offset, lowest byte first, so the bytes 28 00 00 00 give 40. The caller
// must keep offset + size within the span.
std::uint32_t readLittleEndian(std::span<const std::byte> bytes, std::size_t offset,
                               std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i)
    value |= std::to_integer<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return value;
}

// The resource table is read from the program's own file, so a program whose file cannot be
// found has no icons.
bool programFileReadable() {
  const std::filesystem::path file =
      winport::machine::programFolder() /
      (winport::machine::programName() + std::string(winport::machine::kExecutableSuffix));
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(file, error);
  // A file of length zero counts as unreadable, the same as a missing one.
  return !error && length != 0;
}

bool isNumeric(const winport::ui::PropertyValue& value) {
  // Text counts as a number when its trimmed form parses as a double, so " 12 " does and "12a"
  // does not.
  if (const auto* text = std::get_if<QString>(&value)) {
    bool ok = false;
    text->trimmed().toDouble(&ok);
    return ok;
  }
  return std::holds_alternative<std::int16_t>(value) ||
         std::holds_alternative<std::int32_t>(value) || std::holds_alternative<double>(value) ||
         std::holds_alternative<bool>(value);
}

// "#123" names resource 123; resource ids are 16-bit. Other names match nothing compiled in.
std::optional<int> resourceIdFromName(const QString& name) {
  // A lone "#" is rejected here.
  if (!name.startsWith(QLatin1Char('#')) || name.size() < 2) return std::nullopt;
  const QString digits = name.mid(1);
  // Only plain digits are allowed, so a sign or a space inside the number makes it no id.
  if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
    return std::nullopt;
  bool ok = false;
  const uint id = digits.toUInt(&ok);
  // An id above 0xFFFF, such as "#70000", names nothing.
  if (!ok || id > 0xFFFF) return std::nullopt;
  return static_cast<int>(id);
}

}  // namespace

std::optional<IconResourceImage> parseIconResource(std::span<const std::byte> resource) {
  // Too short for a header, so nothing beyond the span is read below.
  if (resource.size() < kHeaderSize) return std::nullopt;
  const std::uint32_t headerSize = readLittleEndian(resource, 0, 4);
  const auto width = static_cast<std::int32_t>(readLittleEndian(resource, 4, 4));
  const auto height = static_cast<std::int32_t>(readLittleEndian(resource, 8, 4));
  const std::uint32_t planes = readLittleEndian(resource, 12, 2);
  const std::uint32_t bitCount = readLittleEndian(resource, 14, 2);
  const std::uint32_t compression = readLittleEndian(resource, 16, 4);
  // Width and height are read as signed, so a negative height fails the check.
  if (headerSize != kHeaderSize || planes != 1 || bitCount != 32 || compression != 0 ||
      width <= 0 || height <= 0)
    return std::nullopt;
  // Both factors are below 2^31, so the product fits 64 bits.
  const std::uint64_t pixelBytes =
      std::uint64_t{4} * static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  // The subtraction cannot wrap, since the size was checked against the header first.
  if (pixelBytes > resource.size() - kHeaderSize) return std::nullopt;
  // Bytes after the pixels are ignored.
  return IconResourceImage{width, height, resource.subspan(kHeaderSize, pixelBytes)};
}

bool namesNoIcon(const winport::ui::PropertyValue& iconResId) {
  // The empty value means no icon.
  if (std::holds_alternative<std::monostate>(iconResId)) return true;
  // A value such as "0" or 0.0 also means no icon.
  return isNumeric(iconResId) && winport::ui::toDouble(iconResId) == 0.0;
}

winport::gdi::Bitmap loadIconResource(const winport::ui::PropertyValue& iconResId) {
  if (!programFileReadable()) return {};
  QString name = winport::ui::toText(iconResId);
  // A number is prefixed with "#", so the lookup below matches only when its text form is all
  // digits; text such as "#5" is kept as it is.
  if (isNumeric(iconResId)) name.prepend(QLatin1Char('#'));
  const std::optional<int> id = resourceIdFromName(name);
  if (!id) return {};
  const auto resource = winport::kernel::findResource(kBitmapResourceType, *id);
  if (!resource) return {};
  const std::optional<IconResourceImage> image = parseIconResource(*resource);
  if (!image) return {};
  winport::gdi::Bitmap dib =
      winport::gdi::Bitmap::createDibSection(image->width, image->height, 32);
  // A section that cannot be created gives no icon, the same as a missing resource.
  if (dib.isNull()) return {};
  // 32-bit rows need no padding, so the resource's rows are the section's rows byte for byte.
  const std::span<std::uint8_t> bits = dib.bits();
  // Exactly 4 x width x height bytes are copied, the size of a 32-bit section of the header's
  // dimensions.
  std::transform(image->pixels.begin(), image->pixels.end(), bits.begin(),
                 [](std::byte b) { return std::to_integer<std::uint8_t>(b); });
  return dib;
}

}  // namespace cutter::controls
