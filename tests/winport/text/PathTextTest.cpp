// File-system names survive the trip through QString, whatever their bytes.

#include <string>

#include <gtest/gtest.h>

#include "winport/text/PathText.h"

namespace winport::text {
namespace {

TEST(PathText, EveryByteStringComesBackUnchanged) {
  struct Case {
    std::string bytes;
    QString text;
  };
  const QString kept80 = QChar(char16_t{0xDC80});
  const QString keptC0 = QChar(char16_t{0xDCC0});
  const QString keptAF = QChar(char16_t{0xDCAF});
  const QString keptE9 = QChar(char16_t{0xDCE9});
  const QString keptED = QChar(char16_t{0xDCED});
  const QString keptA0 = QChar(char16_t{0xDCA0});
  const QString keptF0 = QChar(char16_t{0xDCF0});
  const QString kept9F = QChar(char16_t{0xDC9F});
  const Case cases[] = {
      {"/music/a.wav", QStringLiteral("/music/a.wav")},
      {"/m\xc3\xbasica/\xd8\xa3.mp3", QStringLiteral("/música/أ.mp3")},
      {"\xf0\x9f\x8e\xb5.ogg", QString::fromUtf8("\xf0\x9f\x8e\xb5.ogg")},       // outside the BMP
      {"caf\xe9.wav", QStringLiteral("caf") + keptE9 + QStringLiteral(".wav")},  // Latin-1 name
      {"\x80", kept80},                            // stray continuation
      {"\xc0\xaf", keptC0 + keptAF},               // overlong "/"
      {"\xed\xa0\x80", keptED + keptA0 + kept80},  // an encoded surrogate
      {"\xf0\x9f", keptF0 + kept9F},               // cut short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pathText(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(pathBytes(pathText(c.bytes)), c.bytes) << c.bytes;
  }
}

TEST(PathText, TextThatNoNameGivesStillEncodes) {
  // A lone surrogate below the kept-byte range is not a byte of any name.
  EXPECT_EQ(pathBytes(QStringLiteral("a") + QChar(char16_t{0xD800}) + QStringLiteral("b")), "a?b");
}

}  // namespace
}  // namespace winport::text
