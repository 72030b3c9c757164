// The cutter's own work, in a process of its own so its peak memory is its own. The engine is
// created through the registry of $windir, as the cutter creates it.
//
// bench_cutter_job cut <input> <output folder> <wav|mp3|ogg|wma> <start ms> <end ms>
//   one job through the cutter's job sequence
// bench_cutter_job batch <output folder> <end ms> <input>...
//   one run of "Cut" over a row per input (each cut from 0 to end ms) into MP3 128 kbit/s
// The exit status is 1 when a job did not finish or skipped a failing step (each one is written to
// standard error), or when the run stopped early.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/cutter/BenchRunHost.h"
#include "bench/cutter/FailedSteps.h"
#include "cutter/job/CutJob.h"
#include "cutter/job/JobDriver.h"
#include "winport/text/PathText.h"

namespace {

using cutter::OutputFormat;

QString text(const char* path) { return winport::text::pathText(path); }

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
               "       %s batch <output folder> <end ms> <input>...\n",
               program, program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage(argv[0]);
  const std::string mode = argv[1];
  cutter::EngineObjects engine;
  if (!engine.createReaderAndWriter()) {
    std::fprintf(stderr, "the engine is not registered in $windir\n");
    return 1;
  }
  engine.FileR()->put_WmaFormatEnabled(-1);
  engine.FileW1()->put_WmaFormatEnabled(-1);
  bench::BenchRunHost host;
  const bench::FailedSteps failedSteps;
  if (mode == "cut" && argc == 7) {
    const auto format = formatNamed(argv[4]);
    if (!format) return usage(argv[0]);
    host.format = *format;
    host.outputFolder = text(argv[3]) + QLatin1Char('/');
    const cutter::JobEnd end = cutter::runCutJob(engine, host, host, text(argv[2]),
                                                 std::atoi(argv[5]), std::atoi(argv[6]));
    return end == cutter::JobEnd::Finished && failedSteps.count() == 0 ? 0 : 1;
  }
  if (mode == "batch" && argc >= 4) {
    host.outputFolder = text(argv[2]) + QLatin1Char('/');
    for (int i = 4; i < argc; ++i)
      host.rows.push_back({text(argv[i]), QStringLiteral("0"), QString::fromUtf8(argv[3])});
    cutter::JobDriver driver(engine, host, host);
    driver.Command3_Click();
    return driver.flgConvert || failedSteps.count() > 0 ? 1 : 0;
  }
  return usage(argv[0]);
}
