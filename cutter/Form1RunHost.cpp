// The main window's side of a run: the rows from the job list at their turn, and the busy state
// as the window's pointer and the status line. The settings are the window's OutputSettings.

#include "cutter/Form1.h"
#include "cutter/StandardMessage.h"
#include "winport/ui/HostedControl.h"
#include "winport/ui/Pointer.h"
#include "winport/ui/Shell.h"

namespace cutter {

void Form1::showBusy(const QString& statusText) {
  if (const auto hourglass = winport::ui::cursorForPointerCode(winport::ui::pointercode::Hourglass))
    setCursor(*hourglass);
  Label8.setCaption(statusText);
  // The job serves the event loop only after its last write, so a line left to the next paint
  // would name the previous file for the whole job: paint it now, serving nothing else.
  Label8.repaint();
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
