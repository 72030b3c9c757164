// The build's deliverable: the installer with the shipped libraries appended by the packer.

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

#include "InstallerRun.h"
#include "tests/support/FuseFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "winport/com/ComPtr.h"
#include "winport/com/ObjectCreation.h"

namespace installer::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> shippedFiles() {
  std::vector<fs::path> files;
  std::istringstream list(INSTALLER_SHIPPED_FILES);
  for (std::string file; std::getline(list, file, '|');) files.emplace_back(file);
  return files;
}

ino_t inodeOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_ino;
}

// The order in which the installer registers libraries of the system folder; auxlib1 and auxlib2
// are not in the archive and are registered only when already there.
constexpr const char* kRegistrationOrder[] = {
    "auxlib3.dll", "auxlib4.dll",    "auxlib1.dll",    "auxlib5.dll",    "auxlib6.dll",
    "auxlib2.dll", "enginefile.dll", "enginereal.dll", "engineinfo.dll", "enginewma.dll"};

class ShippedArchive : public InstallerRun {
 protected:
  // "DllRegisterServer <path>" for each library of the registration list that lies in the system
  // folder, in the list's order.
  std::vector<std::string> expectedJournal() const {
    std::vector<std::string> journal;
    for (const auto* name : kRegistrationOrder) {
      if (fs::exists(systemFolder_ / name))
        journal.push_back("DllRegisterServer " + (systemFolder_ / name).string());
    }
    return journal;
  }

  // Class id -> server path of every class registered under this machine's Windows folder.
  std::vector<std::pair<std::string, fs::path>> registeredClasses() const {
    std::vector<std::pair<std::string, fs::path>> classes;
    const fs::path root = windowsFolder_ / "registry" / "CLSID";
    if (!fs::exists(root)) return classes;
    for (const auto& entry : fs::directory_iterator(root)) {
      classes.emplace_back(entry.path().filename().string(),
                           readFile(entry.path() / "InprocServer32"));
    }
    return classes;
  }

  void expectShippedFilesInstalled() const {
    EXPECT_EQ(readFile(libraryFile_), readFile(INSTALLER_ZLIB_FILE));
    for (const auto& file : shippedFiles()) {
      EXPECT_EQ(readFile(systemFolder_ / file.filename()), readFile(file)) << file;
    }
    EXPECT_EQ(readFile(systemFolder_ / "instmark.dll"), programFolder_.string() + "\r\n");
  }
};

TEST_F(ShippedArchive, InstallsAndRegistersEveryLibraryAndRunsAgainTheSameWay) {
  // Libraries of an earlier installation that the archive does not carry.
  const auto files = shippedFiles();
  ASSERT_EQ(files.size(), 8u);
  fs::copy_file(files[0], systemFolder_ / "auxlib1.dll");
  fs::copy_file(files[1], systemFolder_ / "auxlib2.dll");
  const fs::path program = deliverable();

  const auto first = run(program);
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_TRUE(first.messageBoxes.empty());
  expectShippedFilesInstalled();
  EXPECT_EQ(first.journal, expectedJournal());
  EXPECT_EQ(first.journal.size(), 10u);

  // The engine's three class libraries have their classes registered to their system-folder
  // files, and a process other than the installer creates them by class id.
  {
    const tests::support::ScopedEnvironment windir("windir", windowsFolder_.string());
    for (const auto& file : files) {
      const auto name = file.filename().string();
      if (name != "enginefile.dll" && name != "enginereal.dll" && name != "engineinfo.dll")
        continue;
      int served = 0;
      for (const auto& [clsid, server] : registeredClasses()) {
        if (server != systemFolder_ / file.filename()) continue;
        ++served;
        winport::com::ComPtr<winport::com::Unknown> object;
        EXPECT_EQ(winport::com::createInstance(*winport::com::Guid::parse(clsid),
                                               winport::com::kIidUnknown, object),
                  winport::com::kOk)
            << clsid << " of " << file.filename();
      }
      EXPECT_GT(served, 0) << file.filename();
    }
  }

  // A second run: same files, the library left alone, every registration repeated, the marker
  // written afresh.
  const auto libraryInode = inodeOf(libraryFile_);
  const auto markerInode = inodeOf(systemFolder_ / "instmark.dll");
  const auto second = run(program);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_TRUE(second.messageBoxes.empty());
  expectShippedFilesInstalled();
  EXPECT_EQ(inodeOf(libraryFile_), libraryInode);
  EXPECT_NE(inodeOf(systemFolder_ / "instmark.dll"), markerInode);
  EXPECT_EQ(second.journal, first.journal);
}

// A library whose registration does not return is left running after the 10 s limit; the
// libraries after it are registered and the run ends, with the status of an incomplete
// installation.
TEST_F(ShippedArchive, ARegistrationThatNeverEndsIsLeftBehindAfterItsTimeLimit) {
  fs::copy_file(INSTALLER_SLEEPING_SERVER, systemFolder_ / "auxlib1.dll");
  const fs::path program = deliverable();

  const auto start = std::chrono::steady_clock::now();
  const auto result = run(program);
  const auto elapsed = std::chrono::steady_clock::now() - start;

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(result.messageBoxes.empty());
  // It waited out the registration's time limit; that it ended at all shows it left the
  // registration behind, as the library's never ends.
  EXPECT_GE(elapsed, std::chrono::seconds(10));
  auto expected = expectedJournal();
  std::erase(expected, "DllRegisterServer " + (systemFolder_ / "auxlib1.dll").string());
  EXPECT_EQ(result.journal, expected);
  EXPECT_TRUE(fs::exists(systemFolder_ / "instmark.dll"));
}

// A Windows folder on a file system that keeps no modes and has no unnamed files, as FAT served
// through FUSE is: everything is placed and registered there, twice, and no hidden piece is left.
TEST_F(ShippedArchive, InstallsIntoAWindowsFolderThatKeepsNoModes) {
  const tests::support::FuseFolder served(windowsFolder_, windowsFolder_, {"--chmod-deny"});
  if (!served.unavailable().empty()) GTEST_SKIP() << served.unavailable();
  const fs::path program = deliverable();
  for (const char* which : {"first", "second"}) {
    SCOPED_TRACE(std::string(which) + " run");
    const auto result = run(program);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.messageBoxes.empty());
    expectShippedFilesInstalled();
    EXPECT_EQ(result.journal, expectedJournal());
  }
  for (const auto& entry : fs::recursive_directory_iterator(windowsFolder_)) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

}  // namespace
}  // namespace installer::test
