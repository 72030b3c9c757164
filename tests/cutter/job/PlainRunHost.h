#pragma once
// The window's side of a run over plain data: settings and rows are fields a test sets (and may
// change while a job serves the event loop, through onServe), and what the run shows is recorded.
// It is the run's settings as well as its host. Standard boxes are shown as the main window shows
// them, an OK box titled with the program's title, so the message-box seam records them.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "cutter/job/JobHost.h"
#include "cutter/job/JobSettings.h"
#include "winport/ui/MessageBox.h"

namespace cutter::test {

class PlainRunHost final : public RunHost, public PlainJobSettings {
 public:
  std::vector<RunRow> rows;

  // Runs at each event-loop service.
  std::function<void()> onServe;
  // Every status text in order: a busy text, then "" when the window is idle again.
  std::vector<QString> statusTexts;
  bool busy = false;

  void showBusy(const QString& statusText) override {
    busy = true;
    statusTexts.push_back(statusText);
  }
  void showIdle() override {
    busy = false;
    statusTexts.push_back(QString());
  }
  void showStandardMessage(const QString& text) override {
    winport::ui::messageBox(text, winport::ui::mbstyle::Ok, QStringLiteral("Brenlow Snipwell"));
  }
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
