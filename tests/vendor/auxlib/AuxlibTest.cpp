// The stand-in libraries register and unregister one class of their own each, and say so in the
// registration journal.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "winport/com/Unknown.h"
#include "winport/kernel/Library.h"

namespace {

namespace fs = std::filesystem;

// AUXLIB_FILES holds the library paths joined by '|'; each part becomes one path, in the given
// order.
std::vector<fs::path> auxlibFiles() {
  std::vector<fs::path> files;
  std::istringstream list(AUXLIB_FILES);
  for (std::string file; std::getline(list, file, '|');) files.emplace_back(file);
  return files;
}

// Each test gets its own Windows folder as $windir with the registration journal inside it; root_
// is declared first because journal_ names a file in it.
class Auxlib : public ::testing::Test {
 protected:
  // Class id -> server of every registered class.
  std::map<std::string, std::string> registry() const {
    std::map<std::string, std::string> classes;
    // Reads classes as folders under registry/CLSID in the Windows folder, one per class id, whose
    // InprocServer32 file holds the server path on its first line.
    const fs::path clsids = root_ / "registry" / "CLSID";
    // Before any registration the folder may not exist, which counts as no classes.
    if (!fs::exists(clsids)) return classes;
    for (const auto& entry : fs::directory_iterator(clsids)) {
      std::ifstream value(entry.path() / "InprocServer32");
      std::string server;
      std::getline(value, server);
      // Entries whose InprocServer32 file is missing or empty are left out.
      if (!server.empty()) classes[entry.path().filename().string()] = server;
    }
    return classes;
  }

  std::string journal() const {
    // Reads the whole journal at once; a missing file gives an empty string.
    std::ifstream in(root_ / "journal");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const tests::support::TemporaryWindowsFolder root_;
  const tests::support::ScopedEnvironment journal_{"WINPORT_REG_JOURNAL",
                                                   (root_ / "journal").string()};
};

TEST_F(Auxlib, EachRegistersAndUnregistersAClassOfItsOwn) {
  std::set<std::string> classesSeen;
  std::string expectedJournal;
  // Each library must register exactly one class naming its own path, then leave the registry
  // empty again after unregistering, before the next library is loaded.
  for (const auto& file : auxlibFiles()) {
    auto library = winport::kernel::Library::load(file);
    ASSERT_TRUE(library) << winport::kernel::lastLoadError();
    auto* registerServer =
        reinterpret_cast<DllRegisterServerFunction*>(library->symbol("DllRegisterServer"));
    auto* unregisterServer =
        reinterpret_cast<DllUnregisterServerFunction*>(library->symbol("DllUnregisterServer"));
    ASSERT_NE(registerServer, nullptr);
    ASSERT_NE(unregisterServer, nullptr);

    EXPECT_EQ(registerServer(), winport::com::kOk);
    const auto registered = registry();
    ASSERT_EQ(registered.size(), 1u) << file;
    EXPECT_EQ(registered.begin()->second, file.string());
    classesSeen.insert(registered.begin()->first);

    EXPECT_EQ(unregisterServer(), winport::com::kOk);
    EXPECT_TRUE(registry().empty()) << file;
    expectedJournal +=
        "DllRegisterServer " + file.string() + "\nDllUnregisterServer " + file.string() + "\n";
  }
  // Four distinct class ids over the libraries, so no two share a class.
  EXPECT_EQ(classesSeen.size(), 4u);
  // The journal lists every call in the order made, one library after another.
  EXPECT_EQ(journal(), expectedJournal);
}

}  // namespace
