// The progress strip of frmProgress, sampled from its picture box's persistent picture.

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "installer/frmProgress.h"

namespace installer {
namespace {

class frmProgressTest : public ::testing::Test {
 protected:
  int blueColumns() const { return test::blueColumns(progress); }

  frmProgress progress;
};

TEST_F(frmProgressTest, StripGrowsByTheShareOfTheWholeWidthAndNeverShrinks) {
  progress.Show();
  const int width = progress.picBack.width();  // the whole control: 6135 twips
  const int inner = progress.picBack.surface().width();
  ASSERT_EQ(width, 409);

  progress.Calculate(2, 0);  // nothing done yet
  progress.Calculate(2, 3);  // past the total
  EXPECT_EQ(blueColumns(), 0);

  progress.Calculate(2, 1);  // 204.5 rounds to the even 204
  EXPECT_EQ(blueColumns(), 204);

  progress.Calculate(4, 1);  // 102.25: the strip does not shrink
  EXPECT_EQ(blueColumns(), 204);

  progress.Calculate(2, 2);  // all of it; lines past the inner area are clipped
  EXPECT_EQ(blueColumns(), inner);
}

}  // namespace
}  // namespace installer
