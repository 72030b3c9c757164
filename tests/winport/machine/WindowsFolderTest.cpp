/*
 * Checks where the Windows folder comes from. A nonempty windir wins after normalizing, unless it
 * names the file-system root. Otherwise an absolute XDG_DATA_HOME gives a folder under it, and a
 * relative or unset one falls back to a folder under HOME/.local/share. The system folders sit
 * beneath the Windows folder, and some of them are made when first asked for.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/machine/FileHelpers.h"
#include "winport/machine/WindowsFolder.h"

namespace winport::machine {
namespace {

using tests::support::ScopedEnvironment;
using tests::support::TemporaryFolder;

struct FolderCase {
  std::optional<std::string> windir;
  std::optional<std::string> dataHome;
  std::string expected;
};

TEST(WindowsFolder, ComesFromWindirOrThePerUserDefault) {
  // HOME is fixed so that the fallback is the same path on every machine.
  const ScopedEnvironment home("HOME", "/home/someone");
  const FolderCase cases[] = {
      {"/srv/W", std::nullopt, "/srv/W"},
      {"/srv/W/", std::nullopt, "/srv/W"},
      {"/srv/./W", std::nullopt, "/srv/W"},
      {"", std::nullopt, "/home/someone/.local/share/brenlow/WINDOWS"},
      {std::nullopt, std::nullopt, "/home/someone/.local/share/brenlow/WINDOWS"},
      {std::nullopt, "/data", "/data/brenlow/WINDOWS"},
      {std::nullopt, "relative/data", "/home/someone/.local/share/brenlow/WINDOWS"},
      // The file-system root is never the Windows folder.
      {"/", "/data", "/data/brenlow/WINDOWS"},
      {"//..", "/data", "/data/brenlow/WINDOWS"},
  };
  for (const auto& folderCase : cases) {
    // A nullopt unsets the variable; both variables are restored when the iteration ends.
    const ScopedEnvironment windir("windir", folderCase.windir);
    const ScopedEnvironment dataHome("XDG_DATA_HOME", folderCase.dataHome);
    EXPECT_EQ(windowsFolder(), std::filesystem::path(folderCase.expected))
        << "windir=" << folderCase.windir.value_or("(unset)")
        << " XDG_DATA_HOME=" << folderCase.dataHome.value_or("(unset)");
  }
}

TEST(WindowsFolder, SystemFoldersAreCreatedWhenFirstNeeded) {
  const TemporaryFolder folder;
  const auto windows = folder.path() / "W";
  const ScopedEnvironment windir("windir", windows.string());

  // The registry folder is only named, not created, while system32 and System are created by the
  // call that names them.
  EXPECT_EQ(registryFolder(), windows / "registry");
  EXPECT_FALSE(isFolder(windows / "registry"));
  EXPECT_EQ(systemFolder(), windows / "system32");
  EXPECT_TRUE(isFolder(windows / "system32"));
  EXPECT_EQ(compressionLibraryFolder(), windows / "System");
  EXPECT_TRUE(isFolder(windows / "System"));
}

}  // namespace
}  // namespace winport::machine
