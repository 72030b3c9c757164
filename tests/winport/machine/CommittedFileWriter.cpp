// Writes its second argument as a CommittedFile named by its first and commits it: another writer
// of the same name for tests to start where the test process itself cannot be, such as in a pid
// namespace of its own. Exits with 0 once the file is in place, else says why and exits with 1.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "winport/machine/CommittedFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <target> <text>\n", argv[0]);
    return 1;
  }
  const std::string_view text = argv[2];
  auto file = winport::machine::CommittedFile::create(argv[1], 0644);
  if (!file || !file->write(std::as_bytes(std::span(text))) || !file->commit()) {
    std::fprintf(stderr, "%s not written: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  return 0;
}
