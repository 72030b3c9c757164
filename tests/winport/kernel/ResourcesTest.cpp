/*
 * Checks findResource, which looks resources up by type name and number. CUSTOM 2 must hold
 * exactly the bytes of the TEST_LIBRARY file, and BITMAP 7 must exist but be empty.
 */
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "winport/kernel/Resources.h"

namespace winport::kernel {
namespace {

TEST(Resources, HoldTheFilesBytesExactly) {
  std::ifstream file(TEST_LIBRARY, std::ios::binary);
  const std::vector<char> expected{std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>()};
  ASSERT_FALSE(expected.empty());

  const auto resource = findResource("custom", 2);  // type names ignore letter case
  ASSERT_TRUE(resource);
  const auto bytes = std::as_bytes(std::span(expected));
  EXPECT_TRUE(std::ranges::equal(*resource, bytes));
}

TEST(Resources, FindsAnEmptyResourceAndNothingElse) {
  const auto empty = findResource("BITMAP", 7);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  // Neither half of a type and number pair matches on its own, and a longer type name does not
  // match either.
  EXPECT_FALSE(findResource("CUSTOM", 7));
  EXPECT_FALSE(findResource("BITMAP", 2));
  EXPECT_FALSE(findResource("CUSTOMS", 2));
}

}  // namespace
}  // namespace winport::kernel
