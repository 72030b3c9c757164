#pragma once
// Serves a folder through bindfs, a FUSE file system, for tests of file systems that lack what
// local ones have: no FUSE file system has unnamed files (O_TMPFILE), and bindfs's options take
// away more, such as changing a file's mode. The folder is served from construction until
// destruction.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/FuseMount.h"

namespace tests::support {

class FuseFolder : public FuseMount {
 public:
  // Serves `source` at `mountPoint` (existing folders, maybe the same one) with these bindfs
  // options. Returns once the mount point shows the served folder, or once that failed
  // (unavailable() says why).
  FuseFolder(const std::filesystem::path& source, const std::filesystem::path& mountPoint,
             const std::vector<std::string>& options);
};

// Whether the folder's file system makes unnamed files (O_TMPFILE); a test that needs a file
// under a hidden name while it is written skips where it does.
bool hasUnnamedFiles(const std::filesystem::path& folder);

}  // namespace tests::support
