#include "winport/machine/Program.h"

#include <gtest/gtest.h>

#include "winport/machine/FileHelpers.h"

namespace winport::machine {
namespace {

TEST(Program, FolderPlusNamePlusSuffixIsTheProgramsOwnFile) {
  EXPECT_EQ(programName(), "winport_machine_tests");
  EXPECT_TRUE(programFolder().is_absolute());
  const auto ownFile = programFolder() / (programName() + std::string(kExecutableSuffix));
  EXPECT_EQ(ownFile, programFile());
  EXPECT_TRUE(isRegularFile(ownFile));
}

}  // namespace
}  // namespace winport::machine
