/*
 * Turns stored entry names into either a bare file name or a checked relative path. The name is
 * split at each "\", and every part is checked on its Windows-1256 bytes before it is converted to
 * UTF-8 and appended. One part that fails rejects the whole name.
 */
#include "installer/archive/EntryName.h"

#include <algorithm>

#include "winport/machine/AnsiCodePage.h"

namespace installer {

namespace {

constexpr char kSeparator = '\\';

bool isControlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Bytes 0x00 to 0x1F and 0x7F count as control characters; bytes of 0x80 and above do not.
  return byte < 0x20 || byte == 0x7F;
}

bool isSafePart(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  return std::none_of(part.begin(), part.end(),
                      [](char c) { return c == '/' || isControlCharacter(c); });
}

bool startsWithDrivePrefix(std::string_view name) {
  // Only ASCII letters followed by ':' count, so "C:x" is refused but ":x" is not.
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return name.size() >= 2 && isLetter(name[0]) && name[1] == ':';
}

}  // namespace

std::string StripFolder(std::string_view name) {
  const auto lastSeparator = name.rfind(kSeparator);
  // Example: "a\b.txt" gives "b.txt", and "a\" gives "".
  if (lastSeparator == std::string_view::npos) return std::string(name);
  return std::string(name.substr(lastSeparator + 1));
}

std::optional<std::filesystem::path> safeRelativePath(std::string_view ansiName) {
  if (startsWithDrivePrefix(ansiName)) return std::nullopt;
  std::filesystem::path relative;
  std::size_t partStart = 0;
  while (true) {
    const auto separator = ansiName.find(kSeparator, partStart);
    // When no separator is left, separator is npos and substr takes the rest of the name. Example:
    // "a\\b" gives the parts "a", "" and "b", and the empty part refuses the name; "\a" fails on
    // its empty first part.
    const auto part = ansiName.substr(partStart, separator - partStart);
    if (!isSafePart(part)) return std::nullopt;
    relative /= winport::machine::ansiToUtf8(part);
    if (separator == std::string_view::npos) return relative;
    partStart = separator + 1;
  }
}

}  // namespace installer
