#pragma once
// A FUSE file system served at a folder by a server process of its own, from construction until
// destruction: the part that serving a folder through bindfs and a FAT image through fusefat have
// in common. Should the test process die first, the server is told to end and unmounts.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tests::support {

class FuseMount {
 public:
  // Runs `command` (the server's name, then its arguments; it must stay in the foreground and
  // unmount when it ends on SIGTERM), with its output discarded. Returns once `mountPoint` shows
  // the served file system, or once that failed. To be made on the thread that also ends it (the
  // server ends with the thread that started it).
  FuseMount(std::vector<std::string> command, const std::filesystem::path& mountPoint);
  FuseMount(const FuseMount&) = delete;
  FuseMount& operator=(const FuseMount&) = delete;
  ~FuseMount();

  // Empty while the file system is served; otherwise why it is not (no FUSE, no such server, the
  // mount refused), for the test to skip with.
  const std::string& unavailable() const { return unavailable_; }

 private:
  void stopServer();

  pid_t server_ = -1;
  std::string unavailable_;
};

}  // namespace tests::support
