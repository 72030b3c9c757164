// Property bags: keys in any letter case, reads with defaults and conversions, writes that leave
// defaults out, and the round trip through a control.

#include <gtest/gtest.h>

#include "RecordingControl.h"
#include "winport/ui/PropertyBag.h"

namespace winport::ui::test {
namespace {

TEST(PropertyBag, KeysAreStoredInLowerCaseAndMatchInAnyLetterCase) {
  PropertyBag bag;
  bag.write(QStringLiteral("BType"), std::int32_t{3});
  for (const char* key : {"btype", "BTYPE", "BType", "bTyPe"})
    EXPECT_EQ(bag.readInt32(QLatin1String(key), 2), 3) << key;
  bag.write(QStringLiteral("BTYPE"), std::int32_t{5});
  ASSERT_EQ(bag.entries().size(), 1u);
  EXPECT_EQ(bag.entries().front().first, QStringLiteral("btype"));
  EXPECT_EQ(bag.readInt32(QStringLiteral("btype"), 2), 5);
  EXPECT_EQ(bag.readInt32(QStringLiteral("missing"), 2), 2);
}

TEST(PropertyBag, ReadsConvertStoredValuesOrFail) {
  PropertyBag bag;
  bag.write(QStringLiteral("text"), QStringLiteral("12"));
  bag.write(QStringLiteral("word"), QStringLiteral("abc"));
  bag.write(QStringLiteral("flag"), true);
  bag.write(QStringLiteral("big"), std::int32_t{40000});
  bag.write(QStringLiteral("colour"), ColourValue{0x80000012});
  EXPECT_EQ(bag.readInt32(QStringLiteral("text"), 0), 12);
  EXPECT_EQ(bag.readInt32(QStringLiteral("flag"), 0), -1);  // True is -1 as a number
  EXPECT_TRUE(bag.readBool(QStringLiteral("TEXT"), false));
  EXPECT_EQ(bag.readText(QStringLiteral("flag"), {}), QStringLiteral("True"));
  EXPECT_EQ(bag.readColour(QStringLiteral("colour"), 0), 0x80000012u);
  EXPECT_THROW(bag.readInt32(QStringLiteral("word"), 0), PropertyTypeError);
  EXPECT_THROW(bag.readInt16(QStringLiteral("big"), 0), PropertyTypeError);  // overflow
  // Texts that parse as numbers but are none: an overflow, never a cast of NaN or infinity.
  for (const char* notANumber : {"nan", "inf", "-inf"}) {
    bag.write(QStringLiteral("odd"), QString::fromLatin1(notANumber));
    EXPECT_THROW(bag.readInt32(QStringLiteral("odd"), 0), PropertyTypeError) << notANumber;
    EXPECT_THROW(bag.readColour(QStringLiteral("odd"), 0), PropertyTypeError) << notANumber;
  }
  EXPECT_THROW(bag.readFont(QStringLiteral("text"), {}), PropertyTypeError);
}

TEST(PropertyBag, WriteWithDefaultLeavesDefaultsOut) {
  PropertyBag bag;
  bag.write(QStringLiteral("Min"), std::int32_t{0}, std::int32_t{0});
  bag.write(QStringLiteral("Max"), std::int32_t{50}, std::int32_t{100});
  bag.write(QStringLiteral("Enabled"), true, true);
  bag.write(QStringLiteral("Value"), std::int32_t{5});
  bag.write(QStringLiteral("value"), std::int32_t{0}, std::int32_t{0});  // back to default: dropped
  ASSERT_EQ(bag.entries().size(), 1u);
  EXPECT_EQ(bag.entries().front().first, QStringLiteral("max"));
}

TEST(PropertyBag, ControlReadsItsBagInAnyCaseAndWritesItBack) {
  PropertyBag stored;
  stored.write(QStringLiteral("CAPTION"), QStringLiteral("Start"));
  stored.write(QStringLiteral("count"), QStringLiteral("7"));  // stored as text, read as a number
  RecordingControl control;
  control.readProperties(stored);
  EXPECT_EQ(control.caption, QStringLiteral("Start"));
  EXPECT_EQ(control.count, 7);

  control.count = 0;  // back at its default: not saved
  const PropertyBag saved = control.writeProperties();
  ASSERT_EQ(saved.entries().size(), 1u);
  EXPECT_EQ(saved.readText(QStringLiteral("caption"), {}), QStringLiteral("Start"));
}

}  // namespace
}  // namespace winport::ui::test
