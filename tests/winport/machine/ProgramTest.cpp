/*
 * Checks that the running program knows its own folder, name and file. It also checks that a copy
 * of the probe program run under a name with an extension drops the extension from its name, and
 * so finds no file under that name.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "winport/machine/FileHelpers.h"
#include "winport/machine/Program.h"

namespace winport::machine {
namespace {

std::string outputOf(const std::filesystem::path& program) {
  // Single quotes keep a folder path with spaces as one command word.
  FILE* pipe = ::popen(("'" + program.string() + "'").c_str(), "r");
  if (pipe == nullptr) return {};
  std::string output;
  char buffer[512];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
    output.append(buffer, count);
  ::pclose(pipe);
  return output;
}

TEST(Program, FolderPlusNamePlusSuffixIsTheProgramsOwnFile) {
  EXPECT_EQ(programName(), "winport_machine_tests");
  EXPECT_TRUE(programFolder().is_absolute());
  const auto ownFile = programFolder() / (programName() + std::string(kExecutableSuffix));
  EXPECT_EQ(ownFile, programFile());
  EXPECT_TRUE(isRegularFile(ownFile));
}

TEST(Program, ACopyRenamedWithAnExtensionFindsNoFileUnderItsName) {
  const tests::support::TemporaryFolder plain;
  const tests::support::TemporaryFolder renamed;
  std::filesystem::copy_file(PROGRAM_PROBE, plain.path() / "probe");
  std::filesystem::copy_file(PROGRAM_PROBE, renamed.path() / "probe.exe");
  // The plain copy finds itself, which holds only where kExecutableSuffix adds nothing to "probe";
  // the .exe copy reports "probe" as its name.
  EXPECT_EQ(outputOf(plain.path() / "probe"), plain.path().string() + "\nprobe\nfound\n");
  EXPECT_EQ(outputOf(renamed.path() / "probe.exe"), renamed.path().string() + "\nprobe\nno file\n");
}

}  // namespace
}  // namespace winport::machine
