#pragma once
// The bench's stand-in for the cutter's window: the output settings of the measured work
// (44.1 kHz stereo, 16 bits, 128 kbit/s constant rate, WMA profile 41 = 128 kbit/s, 44.1 kHz,
// stereo; no tags), the rows of a run, and nothing to show or to serve.

#include <cstdio>
#include <vector>

#include "cutter/job/JobHost.h"
#include "cutter/job/JobSettings.h"

namespace bench {

class BenchRunHost final : public cutter::RunHost, public cutter::PlainJobSettings {
 public:
  BenchRunHost() {
    format = cutter::OutputFormat::MP3;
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

}  // namespace bench
