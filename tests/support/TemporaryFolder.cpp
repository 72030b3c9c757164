/*
 * Makes a uniquely named folder under the system temporary folder with mkdtemp, and removes it
 * with everything in it on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace tests::support {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brenlow-test-XXXXXX").string();
  // mkdtemp replaces the six X's inside the string's own buffer, so afterwards pattern holds the
  // made folder's path.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder from " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tests::support
