/*
 * Makes a FAT image with mkfs.vfat, then hands fusefat's command line to FuseMount, which serves
 * the image and waits for the mount. A failure at the image stage is kept in imageUnavailable_ and
 * leaves mount_ empty. Once the mount exists, unavailable() reports the mount's own message.
 */
#include "tests/support/FatImageFolder.h"

#include <vector>

#include "tests/support/Command.h"

namespace tests::support {

namespace {

// The shell's status for a command it did not find.
constexpr int kCommandNotFound = 127;
constexpr int kSectorsPerKibibyte = 2;

}  // namespace

FatImageFolder::FatImageFolder(const std::filesystem::path& image,
                               const std::filesystem::path& mountPoint, int kibibytes,
                               int clusterKibibytes) {
  int status = 0;
  // -s takes sectors per cluster; at 2 sectors a KiB, clusterKibibytes 4 gives -s 8. -C creates
  // the image file, of kibibytes KiB.
  run("mkfs.vfat -s " + std::to_string(clusterKibibytes * kSectorsPerKibibyte) + " -C " +
          quoted(image) + " " + std::to_string(kibibytes) + " >/dev/null 2>&1",
      &status);
  if (status != 0) {
    imageUnavailable_ = status == kCommandNotFound ? "mkfs.vfat is not installed"
                                                   : "mkfs.vfat could not make " + image.string();
    return;
  }
  // -f keeps fusefat in the foreground, so the process FuseMount started is the server; "rw+" asks
  // fusefat for a writable mount.
  mount_.emplace(std::vector<std::string>{"fusefat", "-f", "-o", "rw+",
                                          std::filesystem::absolute(image).string(),
                                          std::filesystem::absolute(mountPoint).string()},
                 mountPoint);
}

const std::string& FatImageFolder::unavailable() const {
  return mount_ ? mount_->unavailable() : imageUnavailable_;
}

}  // namespace tests::support
