/*
 * Converts class ids between the 36-character dashed hex text, with or without braces, and the
 * Guid fields. parse accepts either letter case and rejects any other length, a misplaced dash or
 * a character that is not hex. toString writes the braced upper-case form.
 */
#include <array>
#include <cstdio>

#include "winport/com/Unknown.h"

namespace winport::com {
namespace {

constexpr std::size_t kTextLength = 36;  // XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX
constexpr std::array<std::size_t, 4> kDashPositions = {8, 13, 18, 23};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Guid> Guid::parse(std::string_view text) {
  // Braces are stripped only as a pair; a 37-character text with just one brace then fails the
  // length check.
  if (text.size() == kTextLength + 2 && text.front() == '{' && text.back() == '}') {
    text = text.substr(1, kTextLength);
  }
  if (text.size() != kTextLength) return std::nullopt;

  // The 32 hex digits in order, dashes checked and skipped.
  std::array<std::uint8_t, 32> digits{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dashHere = i == kDashPositions[0] || i == kDashPositions[1] ||
                          i == kDashPositions[2] || i == kDashPositions[3];
    if (dashHere) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int value = hexValue(text[i]);
    if (value < 0) return std::nullopt;
    // count reaches exactly 32, which is 36 characters minus the four dashes.
    digits[count++] = static_cast<std::uint8_t>(value);
  }

  auto number = [&](std::size_t first, std::size_t length) {
    std::uint32_t result = 0;
    // Digits are joined most significant first, so "5B7D" gives 0x5B7D.
    for (std::size_t i = first; i < first + length; ++i) result = (result << 4) | digits[i];
    return result;
  };
  Guid guid;
  guid.data1 = number(0, 8);
  guid.data2 = static_cast<std::uint16_t>(number(8, 4));
  guid.data3 = static_cast<std::uint16_t>(number(12, 4));
  // The last 16 digits give the eight data4 bytes, two digits each, across both groups after the
  // third dash.
  for (std::size_t i = 0; i < 8; ++i)
    guid.data4[i] = static_cast<std::uint8_t>(number(16 + 2 * i, 2));
  return guid;
}

std::string Guid::toString() const {
  // Room for the 38 braced characters plus the terminator.
  std::array<char, kTextLength + 3> text{};
  std::snprintf(text.data(), text.size(), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(data1), static_cast<unsigned>(data2),
                static_cast<unsigned>(data3), data4[0], data4[1], data4[2], data4[3], data4[4],
                data4[5], data4[6], data4[7]);
  return text.data();
}

}  // namespace winport::com
