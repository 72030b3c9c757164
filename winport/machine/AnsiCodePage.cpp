/*
 * Converts text between single bytes of the page and UTF-8 with a fixed 128-entry table. Bytes
 * below 0x80 pass through as ASCII in both directions. Going to UTF-8, a high byte indexes the
 * table directly. Going back, each character is decoded strictly and then looked up in a sorted
 * copy of the table that is built once. Any character the page lacks, or any malformed UTF-8,
 * makes the whole conversion fail.
 */
#include "winport/machine/AnsiCodePage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace winport::machine {
namespace {

// Windows-1256: bytes 0x00-0x7F are ASCII; these are the characters of bytes 0x80-0xFF. Every byte
// has a character, so the page can be converted both ways without loss.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,  // 88
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,  // 98
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,  // B8
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,  // C0
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,  // C8
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,  // D0
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,  // D8
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,  // E8
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,  // F0
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,  // F8
};

// Writes only one-, two- and three-byte forms, because every value passed in here is at most
// 0xFFFF. For example, 0x100 becomes C4 80.
void appendUtf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
}

// Decodes the next character of well-formed UTF-8 (no overlong forms, no surrogates); nullopt on
// anything else.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& position) {
  // The caller must guarantee position < text.size(). The loop in utf8ToAnsi only calls this while
  // that holds.
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  // The lead byte tells the length; each length has a smallest character it may carry.
  struct Form {
    unsigned char mask, pattern;
    int continuationCount;
    char32_t smallest;
  };
  // A lead such as 0xC3 matches only the first form (0xC3 & 0xE0 == 0xC0). Continuation bytes
  // 0x80-0xBF and leads 0xF8-0xFF match none, so they yield nullopt.
  constexpr Form kForms[] = {
      {0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};
  const Form* form = nullptr;
  for (const Form& candidate : kForms) {
    if ((lead & candidate.mask) == candidate.pattern) form = &candidate;
  }
  if (form == nullptr) return std::nullopt;
  // Drops the length bits, leaving only the payload bits of the lead.
  char32_t character = lead & static_cast<unsigned char>(~form->mask);
  for (int i = 0; i < form->continuationCount; ++i) {
    if (position >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[position++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (next & 0x3F);
  }
  // The check for the smallest value rejects overlong forms: C0 80 decodes to 0, which is below
  // 0x80. The upper limit rejects the four-byte leads F5-F7.
  if (character < form->smallest || character > 0x10FFFF ||
      (character >= 0xD800 && character <= 0xDFFF)) {
    return std::nullopt;
  }
  return character;
}

// (character, byte) pairs of the high half, sorted by character for the way back.
using ReverseEntry = std::pair<char16_t, unsigned char>;
const std::array<ReverseEntry, 128>& reverseTable() {
  // This is a static local, so the table is sorted once, on first use, and that first use is safe
  // across threads.
  static const std::array<ReverseEntry, 128> table = [] {
    std::array<ReverseEntry, 128> entries{};
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
      entries[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
    }
    // Pairs compare by character first, which is the order lower_bound in ansiByteOf relies on.
    std::sort(entries.begin(), entries.end());
    return entries;
  }();
  return table;
}

std::optional<unsigned char> ansiByteOf(char32_t character) {
  if (character < 0x80) return static_cast<unsigned char>(character);
  // Values above 0xFFFF cannot be in a char16_t table, and without this check the cast below would
  // truncate them onto a different character.
  if (character > 0xFFFF) return std::nullopt;
  const auto& table = reverseTable();
  const auto found = std::lower_bound(table.begin(), table.end(),
                                      ReverseEntry{static_cast<char16_t>(character), 0});
  if (found == table.end() || found->first != character) return std::nullopt;
  return found->second;
}

}  // namespace

std::string ansiToUtf8(std::string_view ansiBytes) {
  std::string out;
  // Reserving twice the input size is only a guess. A high byte can take up to three UTF-8 bytes,
  // and more are then allocated as needed.
  out.reserve(ansiBytes.size() * 2);
  for (const char byte : ansiBytes) {
    const auto code = static_cast<unsigned char>(byte);
    // For a high byte, the table index is code - 0x80, so 0x80 reads entry 0 and 0xFF reads entry
    // 127.
    appendUtf8(out, code < 0x80 ? char32_t{code} : char32_t{kHighHalf[code - 0x80]});
  }
  return out;
}

std::optional<std::string> utf8ToAnsi(std::string_view utf8) {
  std::string out;
  // The output is never longer than the input, because each character takes at least one UTF-8
  // byte and yields exactly one byte.
  out.reserve(utf8.size());
  for (std::size_t position = 0; position < utf8.size();) {
    const auto character = nextCharacter(utf8, position);
    // Nothing is substituted: a single bad character discards everything converted so far.
    if (!character) return std::nullopt;
    const auto byte = ansiByteOf(*character);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

}  // namespace winport::machine
