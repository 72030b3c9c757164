#pragma once
// Serves a folder through bindfs, a FUSE file system, for tests of file systems that lack what
// local ones have: no FUSE file system has unnamed files (O_TMPFILE), and bindfs's options take
// away more, such as changing a file's mode. The folder is served from construction until
// destruction; should the test process die first, bindfs is told to end and unmounts.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tests::support {

class FuseFolder {
 public:
  // Serves `source` at `mountPoint` (existing folders, maybe the same one) with these bindfs
  // options. Returns once the mount point shows the served folder, or once that failed. To be
  // made on the thread that also ends it (bindfs ends with the thread that started it).
  FuseFolder(const std::filesystem::path& source, const std::filesystem::path& mountPoint,
             const std::vector<std::string>& options);
  FuseFolder(const FuseFolder&) = delete;
  FuseFolder& operator=(const FuseFolder&) = delete;
  ~FuseFolder();

  // Empty while the folder is served; otherwise why it is not (no FUSE, no bindfs, the mount
  // refused), for the test to skip with.
  const std::string& unavailable() const { return unavailable_; }

 private:
  void stopServer();

  pid_t server_ = -1;
  std::string unavailable_;
};

// Whether the folder's file system makes unnamed files (O_TMPFILE); a test that needs a file
// under a hidden name while it is written skips where it does.
bool hasUnnamedFiles(const std::filesystem::path& folder);

}  // namespace tests::support
