// The main window's side of a run: each setting is read from its control when the job asks, the
// rows from the job list at their turn, and the busy state is the window's pointer and the status
// line.

#include "cutter/Form1.h"
#include "cutter/StandardMessage.h"
#include "winport/ui/HostedControl.h"
#include "winport/ui/Pointer.h"
#include "winport/ui/Shell.h"

namespace cutter {

OutputFormat Form1::Format() { return settings_.Format(); }
std::optional<std::int32_t> Form1::FrequencyHz() { return settings_.FrequencyHz(); }
std::int32_t Form1::Channels() { return settings_.Channels(); }
std::int32_t Form1::BitsPerSample() { return settings_.BitsPerSample(); }
std::optional<std::int32_t> Form1::BitRateKbps() { return settings_.BitRateKbps(); }
bool Form1::Vbr() { return settings_.Vbr(); }
std::int32_t Form1::WmaProfile() { return settings_.WmaProfile(); }
QString Form1::OutputFolder() { return settings_.OutputFolder(); }
bool Form1::WriteTags() { return settings_.WriteTags(); }
QString Form1::Title() { return settings_.Title(); }
QString Form1::Artist() { return settings_.Artist(); }
QString Form1::Album() { return settings_.Album(); }
QString Form1::Comments() { return settings_.Comments(); }

void Form1::showBusy(const QString& statusText) {
  if (const auto hourglass = winport::ui::cursorForPointerCode(winport::ui::pointercode::Hourglass))
    setCursor(*hourglass);
  Label8.setCaption(statusText);
}

void Form1::showIdle() {
  unsetCursor();
  Label8.setCaption(QString());
}

void Form1::showStandardMessage(const QString& text) { cutter::showStandardMessage(text, this); }

void Form1::serveEventLoop() { winport::ui::doEvents(); }

int Form1::RowCount() { return jobList_.rowCount(); }

std::optional<RunRow> Form1::Row(int position) {
  const int row = position - 1;
  if (row < 0 || row >= jobList_.rowCount()) return std::nullopt;
  return RunRow{jobList_.text(row, JobColumn::Path), jobList_.text(row, JobColumn::StartMs),
                jobList_.text(row, JobColumn::EndMs)};
}

}  // namespace cutter
