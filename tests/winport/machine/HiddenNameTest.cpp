#include <string>

#include <gtest/gtest.h>

#include "winport/machine/HiddenName.h"

namespace winport::machine {
namespace {

// A name of `count` copies of `character` (one UTF-8 character of any length).
std::string repeated(const std::string& character, std::size_t count) {
  std::string name;
  for (std::size_t i = 0; i < count; ++i) name += character;
  return name;
}

// The length of a UTF-8 sequence from its first byte; 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char first) {
  if (first < 0x80) return 1;
  if ((first & 0xe0) == 0xc0) return 2;
  if ((first & 0xf0) == 0xe0) return 3;
  if ((first & 0xf8) == 0xf0) return 4;
  return 0;
}

// Every character complete; enough for names made of whole characters and cut somewhere.
bool isWholeUtf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
    if (length == 0 || at + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

// Every name the folder takes has a hidden name within the folder's limit, made of whole
// characters, which is taken for that name and for no other, not even one that differs only in
// its last character; the pid and count keep writers apart.
TEST(HiddenName, FitsTheFolderForEveryNameItTakesAndIsKnownForThatNameOnly) {
  struct Case {
    std::string name;
    std::size_t nameLimit;
    std::string lastCharacterChanged;
  };
  const Case cases[] = {
      {"value", 255, "valuf"},
      {repeated("a", 200), 255, repeated("a", 199) + "b"},
      {repeated("a", 255), 255, repeated("a", 254) + "b"},
      // Chinese and Japanese titles: three bytes a character, 85 of them fill the limit.
      {repeated("\xe6\x97\xa5", 85), 255, repeated("\xe6\x97\xa5", 84) + "\xe6\x9c\xac"},
      {"x" + repeated("\xe3\x81\x82", 84) + "y", 255, "x" + repeated("\xe3\x81\x82", 84) + "z"},
      {repeated("\xf0\x9f\x8e\xb5", 63) + "abc", 255, repeated("\xf0\x9f\x8e\xb5", 63) + "abd"},
      // A folder that takes shorter names than most, as an encrypted one does.
      {repeated("\xc3\xa9", 70), 143, repeated("\xc3\xa9", 69) + "e"},
  };
  for (const Case& c : cases) {
    const std::string hidden = hiddenNameFor(c.name, c.nameLimit);
    const std::string next = hiddenNameFor(c.name, c.nameLimit);
    const std::string what = c.name + " within " + std::to_string(c.nameLimit) + ": " + hidden;
    EXPECT_LE(hidden.size(), c.nameLimit) << what;
    EXPECT_EQ(hidden.front(), '.') << what;
    EXPECT_TRUE(isWholeUtf8(hidden)) << what;
    EXPECT_NE(hidden, next) << what;
    EXPECT_TRUE(isHiddenNameFor(hidden, c.name)) << what;
    EXPECT_TRUE(isHiddenNameFor(next, c.name)) << what;
    EXPECT_FALSE(isHiddenNameFor(hidden, c.lastCharacterChanged)) << what;
    // A shortened name is still known when a writer with a longer pid or count cut it shorter.
    EXPECT_TRUE(isHiddenNameFor(hiddenNameFor(c.name, c.nameLimit - 5), c.name)) << what;
  }
  EXPECT_EQ(hiddenNameFor("value", 255).rfind(".value.", 0), 0u) << "a name that fits is kept";
}

}  // namespace
}  // namespace winport::machine
