#include "winport/text/PathText.h"

#include <optional>

namespace winport::text {
namespace {

constexpr char16_t kKeptByteBase = 0xDC00;

// The well-formed UTF-8 character starting at position (no overlong form, no surrogate, nothing
// above U+10FFFF) and its length in bytes; nullopt when the bytes there are not one.
std::optional<std::pair<char32_t, std::size_t>> utf8CharacterAt(std::string_view bytes,
                                                                std::size_t position) {
  const auto lead = static_cast<unsigned char>(bytes[position]);
  if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
  std::size_t length = 0;
  char32_t smallest = 0;
  char32_t character = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, smallest = 0x80, character = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, smallest = 0x800, character = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, smallest = 0x10000, character = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (bytes.size() - position < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[position + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (next & 0x3F);
  }
  if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    return std::nullopt;
  return std::pair{character, length};
}

}  // namespace

QString pathText(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t position = 0; position < bytes.size();) {
    if (const auto decoded = utf8CharacterAt(bytes, position)) {
      const char32_t character = decoded->first;
      text.append(QString::fromUcs4(&character, 1));
      position += decoded->second;
    } else {
      text.append(QChar(
          static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[position]))));
      ++position;
    }
  }
  return text;
}

std::string pathBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  qsizetype runStart = 0;  // the text since the last kept byte, encoded as one run
  const auto endRun = [&](qsizetype runEnd) {
    const QByteArray utf8 = QStringView(text).sliced(runStart, runEnd - runStart).toUtf8();
    bytes.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    if (unit < kKeptByteBase + 0x80 || unit > kKeptByteBase + 0xFF) continue;
    // A low surrogate after a high one is half of a character, not a kept byte.
    if (i > 0 && text[i - 1].isHighSurrogate()) continue;
    endRun(i);
    bytes += static_cast<char>(unit - kKeptByteBase);
    runStart = i + 1;
  }
  endRun(text.size());
  return bytes;
}

}  // namespace winport::text
