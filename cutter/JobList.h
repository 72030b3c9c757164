#pragma once
// The job list: the rows of ListView1, one per input file, and the commands that fill and empty it
// ("Add Files ...", the five folder scans of the "Add Folder ..." menu, "Delete", "Delete All").
// The main window owns one JobList over its list view and calls the handlers below from its
// controls' signals; the other parts of the cutter read and write rows through it by named column.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include <QObject>
#include <QString>

#include "cutter/JobRow.h"
#include "winport/ui/Picture.h"
#include "winport/ui/StandardControls.h"

namespace cutter {

class EngineObjects;

class JobList : public QObject {
  Q_OBJECT
 public:
  // Sets up the list's eight columns. rowIcon is ImageList2's one picture, whose pixels of
  // &HC0C0C0 are transparent; owner is the window that owns the dialogs.
  JobList(winport::ui::ReportList& ListView1, EngineObjects& engine,
          const winport::ui::Picture& rowIcon, QWidget* owner);

  // --- handlers of the window's controls (the window runs them guarded, as it runs its own) ---
  // "Add Files ...": the open dialog; when files were chosen, row 1 is selected and
  // firstRowSelected is emitted for the window to load it.
  void Command1_Click();
  // "Delete": removes the selected row, if any.
  void StyleButton3_Click();
  // "Delete All": removes every row.
  void StyleButton4_Click();
  // The items of the "Add Folder ..." menu (mn, fgj, fdf, sad, fdg): pick a folder, then scan it
  // for the item's file type. False when itemName is none of them.
  bool runFolderMenuItem(const QString& itemName);

  // --- the list's procedures ---
  // The multi-select open dialog and one row per chosen file; the dialog's selection text, ""
  // when nothing was chosen.
  QString AddAudioFiles();
  // Appends the row of one input file: name, path, size and, where the engine can read it, the
  // duration as the cut's end. Each column is written even when the one before failed.
  void AddFileToList(const QString& path);
  // Attaches the row icon and gives it to every row.
  void SetListIcons();
  // Scans a folder tree for one file type under the hourglass, then shows the rows' icons.
  void AddRealAudioFolder(const QString& folder);
  void AddWavFolder(const QString& folder);
  void AddMp3Folder(const QString& folder);
  void AddWmaFolder(const QString& folder);
  void AddOggFolder(const QString& folder);
  // One row per file of the tree that matches the pattern ("*.wav"), in scan order (FolderScan.h).
  void FindFiles(const QString& folder, std::string_view pattern);

  // --- the rows, addressed from 0 ---
  int rowCount() const { return listView_.rowCount(); }
  QString text(int row, JobColumn column) const;
  void setText(int row, JobColumn column, const QString& text);

 signals:
  // Add Files selected row 1; the window loads it into the sliders as a click on the list does.
  void firstRowSelected();

 private:
  // The input's duration in milliseconds through the engine reader its extension calls for;
  // nullopt when the engine cannot open or measure it.
  std::optional<std::int32_t> inputDuration(const QString& path);
  void scanFolder(const QString& folder, std::initializer_list<std::string_view> patterns);

  winport::ui::ReportList& listView_;
  EngineObjects& engine_;
  QWidget* owner_;
  winport::ui::Picture rowIcon_;  // with its transparent colour applied
};

}  // namespace cutter
