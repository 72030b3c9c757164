#pragma once
// The window's side of a run over plain data: settings and rows are fields a test sets (and may
// change while a job serves the event loop, through onServe), and what the run shows is recorded.
// Standard boxes go through the cutter's own routine, so the message-box seam records them.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "cutter/JobHost.h"
#include "cutter/StandardMessage.h"

namespace cutter::test {

class PlainRunHost final : public RunHost {
 public:
  OutputFormat format = OutputFormat::WAV;
  std::optional<std::int32_t> frequencyHz = 22050;
  std::int32_t channels = 1;
  std::int32_t bitsPerSample = 16;
  std::optional<std::int32_t> bitRateKbps = 128;
  bool vbr = false;
  std::int32_t wmaProfile = 41;
  QString outputFolder;
  bool writeTags = false;
  QString title, artist, album, comments;
  std::vector<RunRow> rows;

  // Runs at each event-loop service.
  std::function<void()> onServe;
  // Every status text in order: a busy text, then "" when the window is idle again.
  std::vector<QString> statusTexts;
  bool busy = false;

  OutputFormat Format() override { return format; }
  std::optional<std::int32_t> FrequencyHz() override { return frequencyHz; }
  std::int32_t Channels() override { return channels; }
  std::int32_t BitsPerSample() override { return bitsPerSample; }
  std::optional<std::int32_t> BitRateKbps() override { return bitRateKbps; }
  bool Vbr() override { return vbr; }
  std::int32_t WmaProfile() override { return wmaProfile; }
  QString OutputFolder() override { return outputFolder; }
  bool WriteTags() override { return writeTags; }
  QString Title() override { return title; }
  QString Artist() override { return artist; }
  QString Album() override { return album; }
  QString Comments() override { return comments; }

  void showBusy(const QString& statusText) override {
    busy = true;
    statusTexts.push_back(statusText);
  }
  void showIdle() override {
    busy = false;
    statusTexts.push_back(QString());
  }
  void showStandardMessage(const QString& text) override { cutter::showStandardMessage(text); }
  void serveEventLoop() override {
    if (onServe) onServe();
  }

  int RowCount() override { return static_cast<int>(rows.size()); }
  std::optional<RunRow> Row(int position) override {
    if (position < 1 || position > RowCount()) return std::nullopt;
    return rows[static_cast<std::size_t>(position - 1)];
  }
};

}  // namespace cutter::test
