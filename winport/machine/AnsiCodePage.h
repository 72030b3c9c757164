#pragma once
// The machine's ANSI code page, Windows-1256, converted with our own table: no locale, iconv module
// or ICU is involved, so the result is the same on every machine.

#include <optional>
#include <string>
#include <string_view>

namespace winport::machine {

// Every byte has a character in this code page, so this never fails.
std::string ansiToUtf8(std::string_view ansiBytes);

// nullopt when a character has no code in the page or the text is not valid UTF-8.
std::optional<std::string> utf8ToAnsi(std::string_view utf8);

}  // namespace winport::machine
