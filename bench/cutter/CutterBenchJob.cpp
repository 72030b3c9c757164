// The cutter's own job and run, in a process of their own so their peak memory is their own. The
// engine is created through the registry of $windir, as the cutter creates it.
//
// bench_cutter_job cut <input> <output folder> <wav|mp3|ogg|wma> <start ms> <end ms>
//   one job through the cutter's job sequence
// bench_cutter_job batch <output folder> <input>...
//   one run of "Cut" over a row per input (each cut whole: 0 to 10000 ms) into MP3 128 kbit/s

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cutter/job/CutJob.h"
#include "cutter/job/JobDriver.h"
#include "winport/text/PathText.h"

namespace {

using cutter::OutputFormat;

// The settings of the bench: 44.1 kHz stereo, 16 bits, 128 kbit/s, WMA profile 41 (128 kbit/s,
// 44.1 kHz, stereo); no tags. The event-loop service has nothing to serve.
class BenchHost final : public cutter::RunHost, public cutter::PlainJobSettings {
 public:
  BenchHost() {
    format = OutputFormat::MP3;
    frequencyHz = 44100;
    channels = 2;
  }

  std::vector<cutter::RunRow> rows;

  void showBusy(const QString&) override {}
  void showIdle() override {}
  void showStandardMessage(const QString& text) override {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
  }
  void serveEventLoop() override {}
  int RowCount() override { return static_cast<int>(rows.size()); }
  std::optional<cutter::RunRow> Row(int position) override {
    if (position < 1 || position > RowCount()) return std::nullopt;
    return rows[static_cast<std::size_t>(position - 1)];
  }
};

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
               "       %s batch <output folder> <input>...\n",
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
  BenchHost host;
  if (mode == "cut" && argc == 7) {
    const auto format = formatNamed(argv[4]);
    if (!format) return usage(argv[0]);
    host.format = *format;
    host.outputFolder = text(argv[3]) + QLatin1Char('/');
    const cutter::JobEnd end = cutter::runCutJob(engine, host, host, text(argv[2]),
                                                 std::atoi(argv[5]), std::atoi(argv[6]));
    return end == cutter::JobEnd::Finished ? 0 : 1;
  }
  if (mode == "batch") {
    host.outputFolder = text(argv[2]) + QLatin1Char('/');
    for (int i = 3; i < argc; ++i)
      host.rows.push_back({text(argv[i]), QStringLiteral("0"), QStringLiteral("10000")});
    cutter::JobDriver driver(engine, host, host);
    driver.Command3_Click();
    return 0;
  }
  return usage(argv[0]);
}
