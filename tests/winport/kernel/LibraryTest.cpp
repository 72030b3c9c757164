/*
 * Checks Library on the library at TEST_LIBRARY, which exports winportTestAnswer. Tests cover
 * symbol lookup, moving, unloading, and refusing paths that are not libraries. isLoaded asks the
 * dynamic loader, without loading anything, whether that file is mapped.
 */
#include <dlfcn.h>
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "winport/kernel/Library.h"

namespace winport::kernel {
namespace {

using AnswerFunction = int();

bool isLoaded(const char* path) {
  // RTLD_NOLOAD returns a handle only if the library is already loaded, and it adds a reference,
  // which dlclose drops again.
  void* handle = ::dlopen(path, RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  ::dlclose(handle);
  return true;
}

TEST(Library, LoadsByAbsolutePathAndFindsExports) {
  auto library = Library::load(TEST_LIBRARY);
  ASSERT_TRUE(library) << lastLoadError();
  auto* answer = reinterpret_cast<AnswerFunction*>(library->symbol("winportTestAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(library->symbol("noSuchExport"), nullptr);
  EXPECT_EQ(libraryPathOf(reinterpret_cast<const void*>(answer)),
            std::filesystem::path(TEST_LIBRARY));

  // After the move, the emptied source finds no symbols.
  Library moved = std::move(*library);
  EXPECT_EQ(library->symbol("winportTestAnswer"), nullptr);
  EXPECT_NE(moved.symbol("winportTestAnswer"), nullptr);
}

TEST(Library, ReleasesUnlessKeptLoaded) {
  // Dropping the only Library unloads the file. After keepLoaded it stays mapped even though the
  // temporary is destroyed.
  Library::load(TEST_LIBRARY).reset();
  EXPECT_FALSE(isLoaded(TEST_LIBRARY));
  Library::load(TEST_LIBRARY)->keepLoaded();
  EXPECT_TRUE(isLoaded(TEST_LIBRARY));
}

TEST(Library, RefusesWhatIsNotALibraryAtAnAbsolutePath) {
  const tests::support::TemporaryFolder folder;
  std::ofstream(folder.path() / "text.dll") << "not a library";
  ASSERT_EQ(::mkfifo((folder.path() / "pipe.dll").c_str(), 0600), 0);
  // Each path must be refused and must leave a load error message.
  const std::filesystem::path refused[] = {
      std::filesystem::path(TEST_LIBRARY).filename(),  // relative: never searched for
      folder.path() / "missing.dll",
      folder.path(),
      folder.path() / "text.dll",
      folder.path() / "pipe.dll",  // would block dlopen forever
  };
  for (const auto& path : refused) {
    EXPECT_FALSE(Library::load(path)) << path;
    EXPECT_FALSE(lastLoadError().empty()) << path;
  }
}

}  // namespace
}  // namespace winport::kernel
