// The job list's "Add Files ..." in a process of its own, so its peak memory is its own. The
// engine is created through the registry of $windir, as the cutter creates it.
//
// bench_cutter_addfiles <answers file> <rows> <duration ms>
//   one "Add Files ..." of the job list; prints its wall and processor seconds, fails unless it
//   listed that many rows, each measured as that long

#include <cstdio>
#include <cstdlib>

#include "bench/cutter/AddFilesRun.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <answers file> <rows> <duration ms>\n", argv[0]);
    return 2;
  }
  const int rows = std::atoi(argv[2]);
  const auto added = bench::runAddFiles(argc, argv, argv[1], std::atoi(argv[3]));
  if (!added) {
    std::fprintf(stderr, "the engine is not registered in $windir\n");
    return 1;
  }
  if (added->rows != rows || added->rowsWithDuration != rows) {
    std::fprintf(stderr, "%d rows listed, %d of them measured as %s ms; %d expected\n", added->rows,
                 added->rowsWithDuration, argv[3], rows);
    return 1;
  }
  std::printf("%.6f %.6f\n", added->seconds, added->processorSeconds);
  return 0;
}
