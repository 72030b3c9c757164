/*
 * Tests the per-class server registry: registering a server path for a class id, looking it up,
 * unregistering it and refusing bad values. Each class keeps one server path, so a later
 * registration replaces the earlier one, and a class id given in lower-case text names the same
 * class. The fixture gives the file where a registration is expected to live under the temporary
 * folder. Tests can then check that file or plant unusable contents in it directly.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "winport/com/ClassRegistry.h"

namespace winport::com {
namespace {

constexpr Guid kClass{0x3F2504E0, 0x4F89, 0x11D3, {0x9A, 0x0C, 0x03, 0x05, 0xE8, 0x2C, 0x33, 0x01}};

class ClassRegistry : public ::testing::Test {
 protected:
  // Where a value lives, as other programs and tests may look for it.
  std::filesystem::path valuePath() const {
    // The braced id is upper case, yet the first test registers through lower-case text and still
    // expects this file, so the stored key does not depend on the case of the input.
    return windows_.path() / "registry" / "CLSID" / "{3F2504E0-4F89-11D3-9A0C-0305E82C3301}" /
           "InprocServer32";
  }

 private:
  tests::support::TemporaryWindowsFolder windows_;
};

TEST_F(ClassRegistry, KeepsOneServerPerClass) {
  EXPECT_EQ(registeredServer(kClass), std::nullopt);
  EXPECT_EQ(registerClass(kClass, "/opt/first.dll"), kOk);
  EXPECT_EQ(registeredServer(kClass), std::filesystem::path("/opt/first.dll"));
  EXPECT_EQ(
      registerClass(*Guid::parse("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}"), "/opt/second.dll"),
      kOk);
  EXPECT_EQ(registeredServer(kClass), std::filesystem::path("/opt/second.dll"));
  EXPECT_TRUE(std::filesystem::is_regular_file(valuePath()));
  // A relative path is refused with kInvalidArgument, and the earlier registration stays in place.
  EXPECT_EQ(registerClass(kClass, "relative.dll"), kInvalidArgument);
  EXPECT_EQ(registeredServer(kClass), std::filesystem::path("/opt/second.dll"));
}

TEST_F(ClassRegistry, UnregistersOnlyTheNamedServer) {
  // Unregistering a class that has no registration still reports kOk.
  EXPECT_EQ(unregisterClass(kClass, "/opt/first.dll"), kOk);  // nothing there
  ASSERT_EQ(registerClass(kClass, "/opt/first.dll"), kOk);
  // A different server path gives kFalse and leaves the registration alone.
  EXPECT_EQ(unregisterClass(kClass, "/opt/other.dll"), kFalse);
  EXPECT_EQ(registeredServer(kClass), std::filesystem::path("/opt/first.dll"));
  // The named path is compared in its normal form, so /opt/./first.dll matches the stored
  // /opt/first.dll.
  EXPECT_EQ(unregisterClass(kClass, "/opt/./first.dll"), kOk);
  EXPECT_EQ(registeredServer(kClass), std::nullopt);
}

TEST_F(ClassRegistry, UnusableValuesMeanNotRegistered) {
  // The values are empty, relative, two lines, a path with an embedded NUL (the length of 8 keeps
  // the NUL and what follows it) and a 5001-byte path. Each must read as not registered rather
  // than as a path.
  const std::string unusable[] = {"", "relative.dll", "/opt/a.dll\n/opt/b.dll",
                                  std::string("/opt/a\0b", 8), "/" + std::string(5000, 'a')};
  std::filesystem::create_directories(valuePath().parent_path());
  for (const auto& value : unusable) {
    std::ofstream(valuePath(), std::ios::binary) << value;
    EXPECT_EQ(registeredServer(kClass), std::nullopt) << value.substr(0, 40);
  }
  std::filesystem::remove(valuePath());
  // A directory where the value file should be also reads as not registered.
  std::filesystem::create_directory(valuePath());
  EXPECT_EQ(registeredServer(kClass), std::nullopt);
}

}  // namespace
}  // namespace winport::com
