#include <set>

#include <gtest/gtest.h>

#include "winport/machine/AnsiCodePage.h"

namespace winport::machine {
namespace {

TEST(AnsiCodePage, EveryByteRoundTripsThroughItsOwnCharacter) {
  std::set<std::string> characters;
  for (int value = 0; value < 256; ++value) {
    const std::string byte(1, static_cast<char>(value));
    const std::string utf8 = ansiToUtf8(byte);
    characters.insert(utf8);
    EXPECT_EQ(utf8ToAnsi(utf8), byte) << "byte " << value;
  }
  EXPECT_EQ(characters.size(), 256u);  // no two bytes share a character
}

TEST(AnsiCodePage, ConvertsKnownCharacters) {
  struct Case {
    std::string ansi;
    std::string utf8;
  };
  const Case cases[] = {
      {"Cut 1.mp3", "Cut 1.mp3"},
      {"\xE1\xC7", "لا"},
      {"\xC2\xE5\xE4\x90", "آهنگ"},
      {"\x80\x81\x8D\x8E\x90\x98", "€پچژگک"},
      {"\xA1\xBA\xBF", "،؛؟"},
      {"\xE0\xE9\xF7\xFF", "àé÷ے"},
      {"\x9D\xFD\xFE", "\u200C\u200E\u200F"},
  };
  for (const auto& [ansi, utf8] : cases) {
    EXPECT_EQ(ansiToUtf8(ansi), utf8);
    EXPECT_EQ(utf8ToAnsi(utf8), ansi) << utf8;
  }
}

TEST(AnsiCodePage, RefusesCharactersOutsideThePageAndBrokenUtf8) {
  const std::string refused[] = {
      "Ω",             // Greek has no code here
      "\u0081",        // a C1 control: its byte belongs to another character
      "\U0001F600",    // beyond the basic plane
      "\xD9",          // cut-off sequence
      "\x80",          // lone continuation byte
      "\xC0\xAF",      // overlong "/"
      "\xED\xA0\x80",  // surrogate half
      "\xF8\x88\x80\x80\x80",
  };
  for (const auto& text : refused) EXPECT_EQ(utf8ToAnsi("a" + text), std::nullopt) << text;
}

}  // namespace
}  // namespace winport::machine
