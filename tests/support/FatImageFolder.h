#pragma once
// A FAT file system in an image file, served at a folder through fusefat from construction until
// destruction: a folder that keeps no modes, has no unnamed files, and reads back a file's bytes
// only as FAT served through FUSE does.

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/FuseMount.h"

namespace tests::support {

class FatImageFolder {
 public:
  // Makes an empty FAT file system of `kibibytes` KiB in clusters of `clusterKibibytes` KiB in the
  // new file `image` and serves it, writable, at the empty folder `mountPoint`. Returns once the
  // mount point shows it, or once that failed (unavailable() says why).
  FatImageFolder(const std::filesystem::path& image, const std::filesystem::path& mountPoint,
                 int kibibytes, int clusterKibibytes);

  // Empty while the file system is served; otherwise why it is not, for the test to skip with.
  const std::string& unavailable() const;

 private:
  std::string imageUnavailable_;
  std::optional<FuseMount> mount_;
};

}  // namespace tests::support
