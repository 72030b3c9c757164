/*
 * Checks that Guid text parses with or without braces and with hex digits in any letter case, that
 * toString gives the braced upper-case form, and that text round-trips.
 */
#include <gtest/gtest.h>

#include "winport/com/Unknown.h"

namespace winport::com {
namespace {

constexpr Guid kExample{
    0x0123ABCD, 0x4567, 0x89EF, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}};

TEST(Guid, ParsesTheTextFormInAnyLetterCase) {
  for (const char* text :
       {"{0123ABCD-4567-89EF-FEDC-BA9876543210}", "{0123abcd-4567-89ef-fedc-ba9876543210}",
        "0123AbCd-4567-89eF-FEDC-ba9876543210"}) {
    EXPECT_EQ(Guid::parse(text), kExample) << text;
  }
  EXPECT_EQ(kExample.toString(), "{0123ABCD-4567-89EF-FEDC-BA9876543210}");
  EXPECT_EQ(Guid::parse(kIidUnknown.toString()), kIidUnknown);
}

TEST(Guid, RefusesMalformedText) {
  // Each text differs from a valid id in one way: a missing brace, one digit short or extra in the
  // last group, a wrong separator, a non-hex letter, a hyphen moved one place, or a leading space.
  for (const char* text :
       {"", "{}", "{0123ABCD-4567-89EF-FEDC-BA9876543210", "0123ABCD-4567-89EF-FEDC-BA9876543210}",
        "{0123ABCD-4567-89EF-FEDC-BA987654321}", "{0123ABCD-4567-89EF-FEDC-BA98765432100}",
        "{0123ABCD+4567-89EF-FEDC-BA9876543210}", "{0123ABCG-4567-89EF-FEDC-BA9876543210}",
        "{0123ABC-D4567-89EF-FEDC-BA9876543210}", "{ 123ABCD-4567-89EF-FEDC-BA9876543210}"}) {
    EXPECT_EQ(Guid::parse(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace winport::com
