// The cutter's own work, in a process of its own so its peak memory is its own. The engine is
// created through the registry of $windir, as the cutter creates it.
//
// bench_cutter_job cut <input> <output folder> <wav|mp3|ogg|wma> <start ms> <end ms>
//   one job through the cutter's job sequence
// bench_cutter_job batch <output folder> <end ms> <input>...
//   one run of "Cut" over a row per input (each cut from 0 to end ms) into MP3 128 kbit/s
// bench_cutter_job addfiles <answers file> <rows> <duration ms>
//   one "Add Files ..." of the job list; prints its wall and processor seconds, fails unless it
//   listed that many rows, each measured as that long

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/cutter/AddFilesRun.h"
#include "bench/cutter/BenchRunHost.h"
#include "cutter/CutJob.h"
#include "cutter/JobDriver.h"
#include "winport/ui/PathText.h"

namespace {

using cutter::OutputFormat;

QString text(const char* path) { return winport::ui::pathText(path); }

std::optional<OutputFormat> formatNamed(const std::string& name) {
  if (name == "wav") return OutputFormat::WAV;
  if (name == "mp3") return OutputFormat::MP3;
  if (name == "ogg") return OutputFormat::OGG;
  if (name == "wma") return OutputFormat::WMA;
  return std::nullopt;
}

int usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s cut <input> <output folder> <wav|mp3|ogg|wma> <start ms> <end ms>\n"
               "       %s batch <output folder> <end ms> <input>...\n"
               "       %s addfiles <answers file> <rows> <duration ms>\n",
               program, program, program);
  return 2;
}

int addFiles(int argc, char** argv) {
  const int rows = std::atoi(argv[3]);
  const auto added = bench::runAddFiles(argc, argv, argv[2], std::atoi(argv[4]));
  if (!added) {
    std::fprintf(stderr, "the engine is not registered in $windir\n");
    return 1;
  }
  if (added->rows != rows || added->rowsWithDuration != rows) {
    std::fprintf(stderr, "%d rows listed, %d of them measured as %s ms; %d expected\n", added->rows,
                 added->rowsWithDuration, argv[4], rows);
    return 1;
  }
  std::printf("%.6f %.6f\n", added->seconds, added->processorSeconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage(argv[0]);
  const std::string mode = argv[1];
  if (mode == "addfiles") return argc == 5 ? addFiles(argc, argv) : usage(argv[0]);
  cutter::EngineObjects engine;
  if (!engine.createReaderAndWriter()) {
    std::fprintf(stderr, "the engine is not registered in $windir\n");
    return 1;
  }
  engine.FileR()->put_WmaFormatEnabled(-1);
  engine.FileW1()->put_WmaFormatEnabled(-1);
  bench::BenchRunHost host;
  if (mode == "cut" && argc == 7) {
    const auto format = formatNamed(argv[4]);
    if (!format) return usage(argv[0]);
    host.format = *format;
    host.outputFolder = text(argv[3]) + QLatin1Char('/');
    const cutter::JobEnd end =
        cutter::runCutJob(engine, host, text(argv[2]), std::atoi(argv[5]), std::atoi(argv[6]));
    return end == cutter::JobEnd::Finished ? 0 : 1;
  }
  if (mode == "batch" && argc >= 4) {
    host.outputFolder = text(argv[2]) + QLatin1Char('/');
    for (int i = 4; i < argc; ++i)
      host.rows.push_back({text(argv[i]), QStringLiteral("0"), QString::fromUtf8(argv[3])});
    cutter::JobDriver driver(engine, host);
    driver.Command3_Click();
    return 0;
  }
  return usage(argv[0]);
}
