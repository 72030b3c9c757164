#pragma once
// The bench's stand-in for the cutter's window: the output settings of the measured work
// (44.1 kHz stereo, 16 bits, 128 kbit/s constant rate, WMA profile 41 = 128 kbit/s, 44.1 kHz,
// stereo; no tags), the rows of a run, and nothing to show or to serve. The bench's only
// knowledge of how a job asks for its settings.

#include <cstdio>
#include <vector>

#include "cutter/JobHost.h"

namespace bench {

class BenchRunHost final : public cutter::RunHost {
 public:
  cutter::OutputFormat format = cutter::OutputFormat::MP3;
  QString outputFolder;  // ends with "/"
  std::vector<cutter::RunRow> rows;

  cutter::OutputFormat Format() override { return format; }
  std::optional<std::int32_t> FrequencyHz() override { return 44100; }
  std::int32_t Channels() override { return 2; }
  std::int32_t BitsPerSample() override { return 16; }
  std::optional<std::int32_t> BitRateKbps() override { return 128; }
  bool Vbr() override { return false; }
  std::int32_t WmaProfile() override { return 41; }
  QString OutputFolder() override { return outputFolder; }
  bool WriteTags() override { return false; }
  QString Title() override { return {}; }
  QString Artist() override { return {}; }
  QString Album() override { return {}; }
  QString Comments() override { return {}; }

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
